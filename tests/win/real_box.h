#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/win/window_text.h"
#include "ui/scripted_dialogs.h"
#include "ui/text.h"

namespace velmorant::test {

// Message boxes and the common dialogs are of the dialog class.
inline bool IsDialogWindow(HWND w) {
    wchar_t name[8] = {};
    return GetClassNameW(w, name, 8) && lstrcmpW(name, L"#32770") == 0;
}

// A box's message: the text of its static control that has one (the icon has none).
inline std::wstring BoxMessage(HWND box) {
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[8] = {};
        GetClassNameW(child, name, 8);
        if (lstrcmpiW(name, L"Static") == 0 && GetWindowTextLengthW(child) > 0)
            return WindowText(child);
    }
    return {};
}

// What a user saw of a real message box: when it appeared, and where it and its OK button were.
struct SeenBox {
    bool appeared = false;
    std::chrono::steady_clock::time_point shownAt;
    RECT box{};
    RECT ok{};
    RECT screen{};
    std::wstring text;  // what the box says

    int Width() const { return box.right - box.left; }
    int Height() const { return box.bottom - box.top; }
    static bool Within(const RECT& inner, const RECT& outer) {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
               inner.bottom <= outer.bottom;
    }
    bool BoxOnScreen() const { return Within(box, screen); }
    // A button placed outside its box is not drawn at all.
    bool OkOnScreen() const { return Within(ok, box) && Within(ok, screen); }
};

// The visible dialog box (a message box is one) of this process, if any.
inline HWND VisibleBoxOfThisProcess() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(w, &process);
            if (process != GetCurrentProcessId() || !IsWindowVisible(w) || !IsDialogWindow(w))
                return TRUE;
            *reinterpret_cast<HWND*>(p) = w;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Shows the real message box, as the program's own dialogs do, and answers it with OK from
// another thread as soon as it is visible. Waits at most `patience` for it to appear; the box
// is measured before it shows, so that is where a long text spends its time.
inline SeenBox ShowRealBox(
    HWND owner, const std::string& text, const std::string& caption, UINT flags,
    std::chrono::steady_clock::duration patience = std::chrono::minutes(10)) {
    SeenBox seen;
    std::atomic<bool> done{false};
    std::thread watcher([&] {
        const auto giveUp = std::chrono::steady_clock::now() + patience;
        while (!done.load() && std::chrono::steady_clock::now() < giveUp) {
            if (HWND box = VisibleBoxOfThisProcess()) {
                seen.shownAt = std::chrono::steady_clock::now();
                seen.appeared = true;
                GetWindowRect(box, &seen.box);
                if (HWND ok = GetDlgItem(box, IDOK)) GetWindowRect(ok, &seen.ok);
                seen.text = BoxMessage(box);
                seen.screen = {
                    GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                    GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                    GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(1);
        }
    });
    MessageBoxW(owner, ui::Cp1251ToWide(text).c_str(), ui::Cp1251ToWide(caption).c_str(), flags);
    done = true;
    watcher.join();
    return seen;
}

// For `dialogs.whileOpen`: the first box asked is shown for real into `seen`, unless its text
// is long (megabytes would hold the real box for minutes: a test fails on the length instead).
inline std::function<void()> ShowFirstShortBoxForReal(ui::ScriptedDialogs& dialogs, HWND owner,
                                                      std::optional<SeenBox>& seen) {
    return [&dialogs, owner, &seen] {
        if (dialogs.boxes.empty() || seen) return;
        const auto& box = dialogs.boxes.back();
        if (box.text.size() <= 200)
            seen = ShowRealBox(owner, box.text, box.caption, box.flags, std::chrono::seconds(10));
    };
}

// Every real message box this thread shows while it lives, recorded and answered with OK as
// soon as it is set up: the boxes of Viewer.dll, whose own copy of the component layer asks
// the real ones, not this program's dialog seam.
class RealBoxes {
public:
    struct Box {
        std::string text;
        std::string caption;
    };
    std::vector<Box> boxes;

    RealBoxes() {
        current_ = this;
        hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, Hook, nullptr, GetCurrentThreadId());
    }
    ~RealBoxes() {
        UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        const auto& call = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        // Once the dialog has set its texts: they are read, and OK waits in its queue.
        if (code == HC_ACTION && call.message == WM_INITDIALOG && current_ &&
            IsDialogWindow(call.hwnd)) {
            current_->boxes.push_back({ui::WideToCp1251(BoxMessage(call.hwnd)),
                                       ui::WideToCp1251(WindowText(call.hwnd))});
            PostMessageW(call.hwnd, WM_COMMAND, IDOK, 0);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline RealBoxes* current_ = nullptr;
    HHOOK hook_ = nullptr;
};

}  // namespace velmorant::test
