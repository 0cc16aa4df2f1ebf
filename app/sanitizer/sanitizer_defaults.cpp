// Defaults of the sanitizers for the-brunt and every test program of a -DBRUNT_SANITIZE=ON
// build, so that neither needs an environment. Leaks inside the system libraries the game
// loads (X11, Mesa and its drivers, D-Bus, fontconfig) are theirs, not ours; everything
// else fails the run.
extern "C" {

const char* __lsan_default_suppressions() {
  return "leak:libX11.so\n"
         "leak:libX11-xcb.so\n"
         "leak:libxcb.so\n"
         "leak:libXi.so\n"
         "leak:libXcursor.so\n"
         "leak:libXrandr.so\n"
         "leak:libxkbcommon.so\n"
         "leak:libGL.so\n"
         "leak:libGLX.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libEGL.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:libgallium\n"
         "leak:swrast_dri.so\n"
         "leak:libLLVM\n"
         "leak:libsensors.so\n"
         "leak:libdrm\n"
         "leak:libelf.so\n"
         "leak:libdbus-1.so\n"
         "leak:libfontconfig.so\n";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

}  // extern "C"
