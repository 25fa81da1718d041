// The Windows program as Explorer reads it: its version resource names its
// maker, product, description, version and copyright as the project gives
// them, and its first icon group (the one Explorer, the taskbar and the
// disc's autorun.inf show) holds the compass at every size Explorer asks
// for, in full colour, the largest as PNG, each one readable by Windows;
// and no icon group's images are taken by another's.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

const std::wstring kProgram = [] {
    std::string path = NORTHWISE_PROGRAM;
    return std::wstring(path.begin(), path.end());
}();

std::wstring wide(const char* text) {
    const std::string narrow(text);
    return {narrow.begin(), narrow.end()};
}

TEST(ProgramIdentity, VersionResourceSaysWhoMadeItAndWhichVersionItIs) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(kProgram.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource in " << NORTHWISE_PROGRAM;
    std::vector<BYTE> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(kProgram.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    unsigned major = 0, minor = 0, patch = 0;
    ASSERT_EQ(std::sscanf(NORTHWISE_VERSION, "%u.%u.%u", &major, &minor, &patch), 3) << NORTHWISE_VERSION;
    EXPECT_EQ(fixed->dwFileVersionMS, major << 16 | minor);
    EXPECT_EQ(fixed->dwFileVersionLS, patch << 16);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    const struct {
        const wchar_t* key;
        const char* expected;
    } kStrings[] = {
        {L"CompanyName", NORTHWISE_MAKER},         {L"ProductName", NORTHWISE_PRODUCT},
        {L"FileDescription", NORTHWISE_DESCRIPTION}, {L"FileVersion", NORTHWISE_VERSION},
        {L"ProductVersion", NORTHWISE_VERSION},    {L"LegalCopyright", NORTHWISE_COPYRIGHT},
    };
    for (const auto& entry : kStrings) {
        wchar_t* value = nullptr;
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + entry.key;
        const bool found = VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length);
        ASSERT_TRUE(found && value) << "no " << std::string(query.begin(), query.end());
        EXPECT_EQ(std::wstring(value), wide(entry.expected)) << std::string(query.begin(), query.end());
    }
}

#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

// A named function, not a lambda: a callback of Windows' own convention
// (__stdcall on 32-bit x86).
BOOL CALLBACK addNamedGroup(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR groups) {
    if (!IS_INTRESOURCE(name)) reinterpret_cast<std::vector<std::wstring>*>(groups)->push_back(name);
    return TRUE;
}

TEST(ProgramIdentity, FirstIconGroupHoldsEverySizeInFullColourTheLargestAsPng) {
    HMODULE program =
        LoadLibraryExW(kProgram.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_TRUE(program) << "cannot open " << NORTHWISE_PROGRAM << " for its resources";
    // The groups by name, in the order Windows keeps them.
    std::vector<std::wstring> groups;
    EnumResourceNamesW(program, RT_GROUP_ICON, addNamedGroup, reinterpret_cast<LONG_PTR>(&groups));
    ASSERT_FALSE(groups.empty()) << "no named icon group";
    const auto entriesOf = [program](const std::wstring& name) {
        HRSRC group = FindResourceW(program, name.c_str(), RT_GROUP_ICON);
        const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(program, group)));
        WORD count = 0;
        std::memcpy(&count, directory + 4, sizeof count);
        std::vector<GroupIconEntry> entries(count);
        std::memcpy(entries.data(), directory + 6, count * sizeof(GroupIconEntry));
        return entries;
    };
    for (const std::wstring& name : groups)
        for (const GroupIconEntry& entry : entriesOf(name)) {
            HRSRC image = FindResourceW(program, MAKEINTRESOURCEW(entry.id), RT_ICON);
            EXPECT_TRUE(image && SizeofResource(program, image) == entry.bytes)
                << std::string(name.begin(), name.end()) << "'s image " << entry.id << " is not its own";
        }

    const std::wstring& first = groups.front();
    std::set<int> sides;
    for (const GroupIconEntry& entry : entriesOf(first)) {
        const int side = entry.width == 0 ? 256 : entry.width;
        sides.insert(side);
        EXPECT_EQ(entry.bitCount, 32) << side << " px";
        HRSRC image = FindResourceW(program, MAKEINTRESOURCEW(entry.id), RT_ICON);
        ASSERT_TRUE(image) << side << " px";
        const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(program, image)));
        const bool png = std::memcmp(bytes, "\x89PNG", 4) == 0;
        EXPECT_EQ(png, side == 256) << side << " px: PNG-compressed from 256 on, a bitmap below";

        // As Windows itself reads it for that size.
        const auto icon = static_cast<HICON>(LoadImageW(program, first.c_str(), IMAGE_ICON, side, side, 0));
        ASSERT_TRUE(icon) << side << " px icon does not load";
        ICONINFO iconInfo{};
        BITMAP bitmap{};
        ASSERT_TRUE(GetIconInfo(icon, &iconInfo));
        GetObjectW(iconInfo.hbmColor, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, side);
        DeleteObject(iconInfo.hbmColor);
        DeleteObject(iconInfo.hbmMask);
        DestroyIcon(icon);
    }
    EXPECT_EQ(sides, (std::set<int>{16, 24, 32, 48, 64, 256}))
        << "the first icon group is not the program's icon at Explorer's sizes";
    FreeLibrary(program);
}

}  // namespace
