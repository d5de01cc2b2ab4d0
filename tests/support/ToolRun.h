// Shared by the tests that run built programs and compare files: running a
// program to its end, and reading or writing a file's bytes.
#pragma once

#include <QProcess>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tq::testsupport {

struct ToolRun {
    int status = -1; // -1 when the program did not end normally in time
    std::string out;
    std::string err;
};

inline QStringList ToArguments(const std::vector<std::string>& args) {
    QStringList list;
    for (const auto& arg : args) {
        list << QString::fromStdString(arg);
    }
    return list;
}

inline ToolRun RunProgram(const QString& program, const std::vector<std::string>& args,
                          int timeoutMs = 60000) {
    QProcess process;
    process.start(program, ToArguments(args));
    process.closeWriteChannel();
    ToolRun run;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// The file a name given to the programs opens: on Windows the names are UTF-8.
#ifdef _WIN32
inline std::filesystem::path FilePath(const std::string& path) {
    return std::filesystem::path(QString::fromStdString(path).toStdWString());
}
#else
inline const std::string& FilePath(const std::string& path) {
    return path;
}
#endif

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(FilePath(path), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(FilePath(path), std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace tq::testsupport
