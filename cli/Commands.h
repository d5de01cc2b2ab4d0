// The commands of tq380ctl. Each takes the arguments after its name and
// returns the exit status.
#pragma once

#include <string>
#include <vector>

namespace tq::cli {

enum ExitStatus : int {
    ExitOk = 0,
    ExitCommunicationError = 1, // "Communication Error"
    ExitComPortError = 2,       // "COM Port Error"
    ExitDataError = 3,          // "Data Error"
    ExitFileOpenError = 4,      // "File Open Error"
    ExitVerifyError = 5,        // "Verify Error"
    ExitModelMismatch = 6,      // "Model Mismatch"
    ExitBaseMismatch = 7,       // "Base Mismatch": the radio does not hold --changes-since
    ExitDifferent = 8,          // diff found differences
    ExitDoctorFound = 9,        // doctor found something that stands in the way
    ExitUsage = 64,
};

using Argv = std::vector<std::string>;

// Offline commands (clone files).
int CmdShow(const Argv& args);
int CmdNew(const Argv& args);
int CmdConvert(const Argv& args);
int CmdExport(const Argv& args);
int CmdImport(const Argv& args);
// The printout as a PDF (cli/PrintCommand.cpp, the print library).
int CmdPrint(const Argv& args);
// Recovery copies and interrupted writes.
int CmdRecover(const Argv& args);

// Radio commands.
int CmdPorts(const Argv& args);
int CmdIdentify(const Argv& args);
int CmdRead(const Argv& args);
int CmdWrite(const Argv& args);
int CmdDiff(const Argv& args);
int CmdEmulate(const Argv& args);
int CmdDoctor(const Argv& args);

// Prints the usage text (to stderr unless toStdout) and returns ExitUsage.
int PrintUsage(bool toStdout = false);
// Prints a usage error for one command and returns ExitUsage.
int UsageError(const std::string& message);

} // namespace tq::cli
