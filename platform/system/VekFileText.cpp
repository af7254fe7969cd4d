#include "VekFileText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

bool VekReadFileText(const std::string& path, std::string& text, std::string& why) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        why = "not found";
        return false;
    }
    if (std::filesystem::is_directory(status)) {
        why = "is a directory";
        return false;
    }
    struct Closer {
        void operator()(std::FILE* f) const { (void)std::fclose(f); }
    };
    const std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        why = std::string("cannot be opened: ") + std::strerror(errno);
        return false;
    }
    std::string read;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) read.append(buffer, n);
    if (std::ferror(file.get())) {
        why = std::string("read error: ") + std::strerror(errno);
        return false;
    }
    text = std::move(read);
    return true;
}
