#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include "monitor/core/atomic_file.h"

namespace velmorant::test {

// A settings file of an older version (below 7090, or none) that another program holds open
// for reading only while this lives: reading it must erase "Param" and "FormPos", and that
// write fails.
class HeldOldSettings {
public:
    explicit HeldOldSettings(
        std::filesystem::path path,
        std::string_view text = "[Main]\r\nVersion=7000\r\n[Param]\r\nVozduh=4\r\n")
        : path_(std::move(path)) {
        std::ofstream(path_, std::ios::binary) << text;
        handle_ = CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    }
    ~HeldOldSettings() { Release(); }
    HeldOldSettings(const HeldOldSettings&) = delete;
    HeldOldSettings& operator=(const HeldOldSettings&) = delete;

    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }
    void Release() {
        if (Held()) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }
    // The error box's text for the failed write.
    std::string UnableToWrite() const { return UnableToWriteText(path_) + "."; }

private:
    std::filesystem::path path_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace velmorant::test
