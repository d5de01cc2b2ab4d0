#include "ui/SystemInfo.h"

#ifdef Q_OS_WIN

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <string>

namespace tq::ui {

std::optional<QString> GetKeyValue(HKEY root, const QString& key, const QString& name) {
    HKEY handle = nullptr;
    if (::RegOpenKeyExW(root, reinterpret_cast<const wchar_t*>(key.utf16()), 0, KEY_QUERY_VALUE,
                        &handle) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const auto* valueName = reinterpret_cast<const wchar_t*>(name.utf16());
    DWORD type = 0;
    DWORD size = 0;
    std::optional<QString> value;
    if (::RegQueryValueExW(handle, valueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_SZ) {
        // One more character than the value holds: a value stored without its
        // closing NUL still ends in one here.
        std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        if (::RegQueryValueExW(handle, valueName, nullptr, &type,
                               reinterpret_cast<BYTE*>(text.data()), &got) == ERROR_SUCCESS &&
            type == REG_SZ) {
            value = QString::fromWCharArray(text.c_str()); // up to the first NUL
        }
    }
    ::RegCloseKey(handle);
    return value;
}

bool StartSystemInformation() {
    // The tool's own entry first, then the folder of the shared tools. The
    // program is started by its path alone, never through a command line,
    // so a path with spaces cannot start something else.
    if (const auto path = GetKeyValue(HKEY_LOCAL_MACHINE,
                                      QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                      QStringLiteral("PATH"))) {
        return QProcess::startDetached(*path, {});
    }
    if (const auto folder = GetKeyValue(
            HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
            QStringLiteral("MSINFO"))) {
        const QString program = *folder + QStringLiteral("\\MSINFO32.EXE");
        if (QFileInfo(program).isFile()) {
            return QProcess::startDetached(program, {});
        }
    }
    return false;
}

} // namespace tq::ui

#endif
