#pragma once
// Writing a small file whole: the bytes go to a fresh file of our own beside the target, reach the
// disk, and then take the target's name, so a failed or killed write never leaves half a file
// under that name. The temporary file is always newly made (never opened through a link, a FIFO
// or anything else planted beside the target), and only that file is ever removed.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// False with error set ("cannot write 'x': No space left on device") when the file could not be written.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace engine
