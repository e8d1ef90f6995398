/*
 * Keeps the program's forms and runs its message loops. The first form adopted becomes the main
 * form and owns each later one, while Run and ProcessMessages pass every message through Dispatch.
 * A WM_QUIT met in ProcessMessages is posted again so that the outer loop also ends.
 */
#include "ui/application.h"

#include "ui/error_box.h"
#include "ui/modal.h"
#include "ui/window_class.h"

namespace ui {

Application::~Application() { DestroyForms(); }

void Application::SetTitle(std::string title) { SetApplicationTitle(std::move(title)); }

const std::string& Application::Title() const { return ApplicationTitle(); }

void Application::Adopt(std::unique_ptr<Form> form) {
    if (!mainForm_) {
        mainForm_ = form.get();
    } else {
        // Owned by the main form (set after creation, which is how an owner is changed).
        SetWindowLongPtrW(form->Handle(), GWLP_HWNDPARENT,
                          reinterpret_cast<LONG_PTR>(mainForm_->Handle()));
    }
    forms_.push_back(std::move(form));
}

// Pops the newest first, so the main form, which was adopted first, is destroyed last. Clearing
// mainForm_ lets a later Adopt make a new main form.
void Application::DestroyForms() {
    while (!forms_.empty()) forms_.pop_back();
    mainForm_ = nullptr;
}

void Application::Dispatch(MSG& msg) {
    // Key messages go first to the top-level form that holds their target. A nonzero answer to
    // KeyPreviewMessage means the form used the key, so it is neither translated nor dispatched.
    if (msg.message == WM_KEYDOWN || msg.message == WM_CHAR) {
        HWND root = GetAncestor(msg.hwnd, GA_ROOT);
        if (root && IsFormWindow(root) &&
            SendMessageW(root, KeyPreviewMessage(), 0, reinterpret_cast<LPARAM>(&msg)))
            return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

void Application::Run() {
    MSG msg;
    while (!terminated_) {
        BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        // GetMessageW returns 0 for WM_QUIT and -1 on error, and either one ends the loop.
        if (got <= 0) {
            terminated_ = true;
            MarkApplicationEnding();
            break;
        }
        Dispatch(msg);
    }
}

void Application::ProcessMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Left for the loop that ends the program (a plug-in's copy of this layer may be
            // the one pumping here).
            terminated_ = true;
            MarkApplicationEnding();
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        Dispatch(msg);
    }
}

void Application::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    MarkApplicationEnding();
    PostQuitMessage(0);
}

Application& App() {
    static Application app;
    return app;
}

void ProcessMessages() { App().ProcessMessages(); }

}  // namespace ui
