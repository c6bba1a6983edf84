// Names that are no log: a pipe (which would wait for a writer for ever), a
// folder, and a file longer than any log (sparse, so it takes no disk).
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace pennant::testing {

struct NotALog {
    const char* name;
    const char* says;  // what the refusal says of it
};

inline std::vector<NotALog> makeNotALogs(const std::filesystem::path& dir) {
    ::mkfifo((dir / "PIPE.BSL").c_str(), 0600);
    std::filesystem::create_directory(dir / "FOLDER.BSL");
    std::ofstream(dir / "HUGE.BSL").close();
    std::filesystem::resize_file(dir / "HUGE.BSL", 40000u * 223);
    return {{"PIPE.BSL", "a pipe, a device"},
            {"FOLDER.BSL", "Is a directory"},
            {"HUGE.BSL", "holds more than 32,765 bets"}};
}

}  // namespace pennant::testing
