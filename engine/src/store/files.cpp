#include "engine/files.hpp"

#include "src/store/box_file.hpp"

namespace brunt::engine {

FileText readFileBounded(const std::filesystem::path& file, std::size_t maxBytes) {
  boxfile::ReadResult r = boxfile::readBounded(file, maxBytes);
  FileText out;
  switch (r.status) {
    case boxfile::ReadResult::Status::Ok:
      out.status = FileText::Status::Ok;
      out.text = std::move(r.text);
      break;
    case boxfile::ReadResult::Status::Missing: out.status = FileText::Status::Missing; break;
    case boxfile::ReadResult::Status::Forbidden:
    case boxfile::ReadResult::Status::Unreadable:
      out.status = FileText::Status::Refused;
      out.why = std::move(r.why);
      break;
  }
  return out;
}

bool writeFileReplacing(const std::filesystem::path& file, std::string_view text, std::string& error) {
  // A link in the file's place is followed only to a file inside the same folder, as a
  // save's is; otherwise the file replaces the link.
  std::string warning;
  return boxfile::writeAtomically(file, text, error, warning, boxfile::Backup::None);
}

}  // namespace brunt::engine
