// A fresh folder that is removed with all it holds, and whole-file reading and writing.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace pier {

// Owns a uniquely named folder under the system's temporary directory from construction to
// destruction, and resolves the names given to read and write against it. Copying is deleted
// because two owners would remove the same folder.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "pearl-pier-XXXXXX";
        // mkdtemp replaces the X's in place, so name holds the real path only after this call has
        // succeeded.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor, which would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

    // A file that cannot be opened reads as an empty string.
    std::string read(const std::string& name) const {
        std::ifstream file(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    void write(const std::string& name, const std::string& content) const {
        // The stream is a temporary, so it is flushed and closed by the end of this statement and
        // a read may follow at once.
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

private:
    std::filesystem::path path_;
};

}  // namespace pier
