#pragma once
// Writing a small file whole: the bytes go to a file beside the target, which then takes the
// target's name, so a failed or killed write never leaves half a file under that name.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// False with error set ("cannot write 'x': No space left on device") when the file could not be written.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace engine
