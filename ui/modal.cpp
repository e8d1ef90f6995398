#include "ui/modal.h"

#include <cstdint>

namespace ui {

namespace {

// The modal state lives in properties of one message-only window of the thread, found by its
// title, so that every copy of this layer in the process (the program's and each plug-in's)
// reads and counts the same steps. The window is of a system class: no module's code runs in
// it, and a plug-in that made it can be unloaded without leaving it a dead window procedure.
constexpr wchar_t kStateTitle[] = L"ui.ModalState";
constexpr wchar_t kDepth[] = L"ui.ModalDepth";
constexpr wchar_t kEnding[] = L"ui.Ending";

bool OfThisThread(HWND w) {
    return w && IsWindow(w) && GetWindowThreadProcessId(w, nullptr) == GetCurrentThreadId();
}

HWND StateWindow() {
    static HWND cached = nullptr;
    if (OfThisThread(cached)) return cached;
    HWND found = nullptr;
    while ((found = FindWindowExW(HWND_MESSAGE, found, nullptr, kStateTitle)))
        if (OfThisThread(found)) return cached = found;
    cached = CreateWindowExW(0, L"STATIC", kStateTitle, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             nullptr, nullptr);
    return cached;
}

std::intptr_t Read(const wchar_t* name) {
    HWND state = StateWindow();
    return state ? reinterpret_cast<std::intptr_t>(GetPropW(state, name)) : 0;
}

void Write(const wchar_t* name, std::intptr_t value) {
    HWND state = StateWindow();
    if (!state) return;
    if (value)
        SetPropW(state, name, reinterpret_cast<HANDLE>(value));
    else
        RemovePropW(state, name);
}

// The first of the thread's windows, top first, that is shown, takes input and is `match`.
HWND FirstWindowTakingInput(bool (*match)(HWND)) {
    struct Search {
        bool (*match)(HWND);
        HWND found;
    } search{match, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM p) -> BOOL {
            auto* s = reinterpret_cast<Search*>(p);
            if (!IsWindowVisible(w) || !IsWindowEnabled(w) || !s->match(w)) return TRUE;
            s->found = w;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Message boxes and the common dialogs are of the dialog class.
bool IsDialog(HWND w) {
    wchar_t name[8] = {};
    return GetClassNameW(w, name, 8) && lstrcmpW(name, L"#32770") == 0;
}

bool HasCaption(HWND w) {
    return (GetWindowLongPtrW(w, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
}

// The window the step shows: a box or dialog, else a modal form. A box or dialog disables its
// owner and the step the others, so it is the one left taking input.
HWND StepWindow() {
    if (HWND dialog = ShownDialog()) return dialog;
    return FirstWindowTakingInput(HasCaption);
}

}  // namespace

HWND ShownDialog() { return FirstWindowTakingInput(IsDialog); }

ModalStep::ModalStep() { Write(kDepth, Read(kDepth) + 1); }

ModalStep::~ModalStep() { Write(kDepth, Read(kDepth) - 1); }

ModalWindow::ModalWindow(HWND owner) {
    struct Collect {
        HWND owner;
        std::vector<HWND>* out;
    } collect{owner ? GetAncestor(owner, GA_ROOT) : nullptr, &disabled_};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM p) -> BOOL {
            auto* c = reinterpret_cast<Collect*>(p);
            if (w != c->owner && IsWindowVisible(w) && IsWindowEnabled(w)) {
                EnableWindow(w, FALSE);
                c->out->push_back(w);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&collect));
}

ModalWindow::~ModalWindow() {
    for (HWND w : disabled_)
        if (IsWindow(w)) EnableWindow(w, TRUE);
}

bool ModalStepOpen() { return ModalStepOpenAbove(0); }

bool ModalStepOpenAbove(int depth) { return ModalDepth() > depth; }

int ModalDepth() { return static_cast<int>(Read(kDepth)); }

void MarkApplicationEnding() { Write(kEnding, 1); }

void ClearApplicationEnding() { Write(kEnding, 0); }

bool ApplicationEnding() {
    if (Read(kEnding)) return true;
    // A quit posted by any code of the thread, and not yet taken by the main loop.
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE | PM_NOYIELD) != FALSE;
}

void BringModalStepToFront() {
    if (HWND window = StepWindow()) {
        SetForegroundWindow(window);
        SetActiveWindow(window);
    }
}

}  // namespace ui
