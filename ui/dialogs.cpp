/*
 * Routes message boxes and the file and colour dialogs to an installed Dialogs object. When none
 * is installed, they go to SystemDialogs, which calls the Win32 common dialogs with text converted
 * from code page 1251. The public message-box functions run each box through AskModal and pass
 * IDCANCEL along with it. The save dialog's call can be replaced through SetSaveFileNameCall.
 */
#include "ui/dialogs.h"

#include <commdlg.h>

#include <vector>

#include "ui/error_box.h"
#include "ui/modal.h"
#include "ui/text.h"

namespace ui {

namespace {

// "Text|*.vmr|Excel|*.csv" as Win32 wants it: pairs separated and ended by NULs.
std::wstring FilterForWin32(const std::string& filter) {
    // "Text|*.vmr|Excel|*.csv" becomes "Text\0*.vmr\0Excel\0*.csv\0\0". The first pushed NUL ends
    // the last pattern, and the second ends the list.
    std::wstring out = Cp1251ToWide(filter);
    for (wchar_t& c : out)
        if (c == L'|') c = L'\0';
    out.push_back(L'\0');
    out.push_back(L'\0');
    return out;
}

SaveFileNameCall& InstalledSaveCall() {
    static SaveFileNameCall call = nullptr;
    return call;
}

class SystemDialogs : public Dialogs {
public:
    int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption,
                   UINT flags) override {
        return MessageBoxW(owner, Cp1251ToWide(text).c_str(), Cp1251ToWide(caption).c_str(),
                           flags);
    }

    std::optional<FileDialogAnswer> FileDialog(const FileDialogRequest& request) override {
        std::wstring filter = FilterForWin32(request.filter);
        std::string ext = request.defaultExt;
        // A leading dot is dropped, so ".vmr" becomes "vmr", the form that lpstrDefExt expects.
        if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
        std::wstring defExt = Cp1251ToWide(ext);
        // Long paths are rare here, but a folder of 260 characters must not cut the name.
        std::vector<wchar_t> name(32768, L'\0');
        std::wstring given = request.fileName.wstring();
        // The copy stops one short of the buffer, so the zero fill keeps the name NUL-terminated
        // even when the given name is longer.
        given.copy(name.data(), name.size() - 1);

        OPENFILENAMEW ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = request.owner;
        ofn.lpstrFilter = filter.c_str();
        ofn.nFilterIndex = static_cast<DWORD>(request.filterIndex);
        ofn.lpstrFile = name.data();
        ofn.nMaxFile = static_cast<DWORD>(name.size());
        ofn.lpstrDefExt = defExt.empty() ? nullptr : defExt.c_str();
        const std::wstring initialDir = request.initialDir.wstring();
        ofn.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
        ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
        // A call set through SetSaveFileNameCall replaces GetSaveFileNameW for saving only.
        // Opening always uses GetOpenFileNameW.
        SaveFileNameCall saveCall = InstalledSaveCall() ? InstalledSaveCall() : GetSaveFileNameW;
        BOOL ok = request.save ? saveCall(&ofn) : GetOpenFileNameW(&ofn);
        // A cancel and a dialog failure both give no answer.
        if (!ok) return std::nullopt;
        return FileDialogAnswer{std::filesystem::path(name.data()),
                                static_cast<int>(ofn.nFilterIndex)};
    }

    std::optional<Colour> ColourDialog(HWND owner, Colour initial) override {
        // Static, so the 16 custom colours the user defines persist between calls for the life of
        // the process.
        static COLORREF custom[16] = {};
        CHOOSECOLORW cc{};
        cc.lStructSize = sizeof cc;
        cc.hwndOwner = owner;
        cc.rgbResult = ToRgb(initial);
        cc.lpCustColors = custom;
        cc.Flags = CC_RGBINIT | CC_ANYCOLOR;
        if (!ChooseColorW(&cc)) return std::nullopt;
        return static_cast<Colour>(cc.rgbResult);
    }
};

Dialogs*& Installed() {
    static Dialogs* installed = nullptr;
    return installed;
}

}  // namespace

Dialogs& CurrentDialogs() {
    static SystemDialogs system;
    Dialogs* d = Installed();
    // SystemDialogs is used whenever nothing is installed, including after SetDialogs(nullptr).
    return d ? *d : system;
}

void SetDialogs(Dialogs* dialogs) { Installed() = dialogs; }

void SetSaveFileNameCall(SaveFileNameCall call) { InstalledSaveCall() = call; }

int ShowMessageBoxOwnedBy(HWND owner, const std::string& text, const std::string& caption,
                          UINT flags) {
    return AskModal(owner, IDCANCEL,
                    [&] { return CurrentDialogs().ShowMessageBox(owner, text, caption, flags); });
}

void ShowMessage(const std::string& text) {
    // The caption is the application title, and the owner is whichever window is active at the
    // call.
    ShowMessageBoxOwnedBy(GetActiveWindow(), text, ApplicationTitle(), MB_OK);
}

int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags) {
    return ShowMessageBoxOwnedBy(GetActiveWindow(), text, caption, flags);
}

}  // namespace ui
