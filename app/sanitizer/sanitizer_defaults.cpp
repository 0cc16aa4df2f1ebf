// Defaults of the sanitizers for the-brunt and every test program of a -DBRUNT_SANITIZE=ON
// build, so that neither needs an environment. Leaks inside the system's graphics and audio
// libraries (X11 and its extensions, Mesa and its drivers, D-Bus, fontconfig, ALSA,
// PulseAudio, PipeWire) are theirs, not ours; everything else fails the run.
extern "C" {

const char* __lsan_default_suppressions() {
  return
      // Graphics: the X client libraries, GL and its drivers, fonts.
      "leak:libX11.so\n"
      "leak:libX11-xcb.so\n"
      "leak:libxcb.so\n"
      "leak:libxcb-\n"
      "leak:libXi.so\n"
      "leak:libXext.so\n"
      "leak:libXcursor.so\n"
      "leak:libXrandr.so\n"
      "leak:libXrender.so\n"
      "leak:libXfixes.so\n"
      "leak:libXss.so\n"
      "leak:libXxf86vm.so\n"
      "leak:libxkbcommon.so\n"
      "leak:libGL.so\n"
      "leak:libGLX.so\n"
      "leak:libGLX_mesa.so\n"
      "leak:libGLdispatch.so\n"
      "leak:libEGL.so\n"
      "leak:libEGL_mesa.so\n"
      "leak:libgbm.so\n"
      "leak:libglapi.so\n"
      "leak:libgallium\n"
      "leak:swrast_dri.so\n"
      "leak:_dri.so\n"
      "leak:libLLVM\n"
      "leak:libsensors.so\n"
      "leak:libdrm\n"
      "leak:libelf.so\n"
      "leak:libvulkan.so\n"
      "leak:libdbus-1.so\n"
      "leak:libfontconfig.so\n"
      // Sound: the device layers SDL opens.
      "leak:libasound.so\n"
      "leak:libpulse.so\n"
      "leak:libpulsecommon\n"
      "leak:libpipewire\n"
      "leak:libjack.so\n";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// SDL loads the window system's and the sound device's libraries itself and unloads them
// when it quits, before the leak check runs at exit: a leak inside one then has no library
// to its name, and no suppression above can match it. In this build nothing is unloaded,
// so every leak is reported with the library it happened in.
int dlclose(void*) { return 0; }

}  // extern "C"
