// Windows: reading the registry's string values for the About box's
// system-information button.
#include "ui/SystemInfo.h"

#include <gtest/gtest.h>

#ifdef Q_OS_WIN

namespace tq::ui {
namespace {

// A key of the test's own under the user's root, removed afterwards.
class RegistryKey : public testing::Test {
protected:
    const QString key = QStringLiteral("Software\\tq380-tests\\SystemInfo");
    void SetUp() override {
        // Creates the missing parent keys as well, and opens the key if it is already there. A
        // failed assertion here keeps the test body from running.
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, Wide(key), 0, nullptr, 0, KEY_ALL_ACCESS,
                                    nullptr, &handle_, nullptr),
                  ERROR_SUCCESS);
    }
    // Deletes from the parent of key downwards, so the tq380-tests level goes too and not just
    // SystemInfo.
    void TearDown() override {
        ::RegCloseKey(handle_);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\tq380-tests");
    }
    // The caller gives the size in bytes, apart from the string, so that a value can be stored
    // with or without its closing NUL.
    void SetString(const wchar_t* name, const std::wstring& value, DWORD bytes) {
        ASSERT_EQ(::RegSetValueExW(handle_, name, 0, REG_SZ,
                                   reinterpret_cast<const BYTE*>(value.data()), bytes),
                  ERROR_SUCCESS);
    }
    // Works because wchar_t is 16 bits wide on Windows. The pointer belongs to text and lasts only
    // while that string lives unchanged.
    static const wchar_t* Wide(const QString& text) {
        return reinterpret_cast<const wchar_t*>(text.utf16());
    }
    HKEY handle_ = nullptr;
};

TEST_F(RegistryKey, AStringValueUpToItsFirstNulOrNothing) {
    const std::wstring path = L"C:\\Program Files\\Tools\\MSINFO32.EXE";
    SetString(L"PATH", path, static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t)));
    // The length is given because construction from the bare literal would stop at the inner NUL:
    // 5 + 1 + 6 = 12 characters.
    const std::wstring twoParts(L"first\0second", 12);
    SetString(L"TWO", twoParts, static_cast<DWORD>(twoParts.size() * sizeof(wchar_t)));
    const std::wstring unended = L"no closing NUL";
    // Leaves the NUL out of the count: 14 characters are stored as 28 bytes, so a reader must go
    // by the size.
    SetString(L"UNENDED", unended, static_cast<DWORD>(unended.size() * sizeof(wchar_t)));
    const DWORD number = 7;
    ASSERT_EQ(::RegSetValueExW(handle_, L"NUMBER", 0, REG_DWORD,
                               reinterpret_cast<const BYTE*>(&number), sizeof number),
              ERROR_SUCCESS);

    struct Case {
        QString key;
        QString name;
        std::optional<QString> value;
    };
    const Case cases[] = {
        {key, QStringLiteral("PATH"), QString::fromStdWString(path)},
        {key, QStringLiteral("TWO"), QStringLiteral("first")},
        {key, QStringLiteral("UNENDED"), QStringLiteral("no closing NUL")},
        {key, QStringLiteral("NUMBER"), std::nullopt}, // only string values
        {key, QStringLiteral("MISSING"), std::nullopt},
        {key + QStringLiteral("\\Absent"), QStringLiteral("PATH"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(GetKeyValue(HKEY_CURRENT_USER, c.key, c.name), c.value);
    }
}

} // namespace
} // namespace tq::ui

#endif
