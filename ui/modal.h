#pragma once

#include <windows.h>

#include <vector>

namespace ui {

// A modal step of the program under way: a message box, a file or colour dialog, a modal
// form, or a command that runs one of them from its first question to its last write. While
// one is open, close requests and the messages a form holds wait (Form::HoldWhileModal) and
// timers skip their ticks, so nothing runs on top of the step and the record it works on
// stays as it was. The count is the thread's, shared by every copy of this layer in the
// process (a plug-in links its own): a step of either is a step for both.
class ModalStep {
public:
    ModalStep();
    ~ModalStep();
    ModalStep(const ModalStep&) = delete;
    ModalStep& operator=(const ModalStep&) = delete;
};

// The window of a modal step, about to be shown with `owner` as its owner: the thread's other
// top-level windows are disabled until it ends, as a modal window's owner is, so that no
// window of the program takes a click or a key meanwhile. The owner itself is left to the
// dialog, which re-enables it before it goes, so the activation returns there.
class ModalWindow {
public:
    explicit ModalWindow(HWND owner);
    ~ModalWindow();
    ModalWindow(const ModalWindow&) = delete;
    ModalWindow& operator=(const ModalWindow&) = delete;

private:
    ModalStep step_;
    std::vector<HWND> disabled_;
};

// Whether a modal step is under way on this thread, opened by this copy of the layer or by
// another (a plug-in's).
bool ModalStepOpen();
// Whether a step is open above the one counted `depth` deep (a modal form's own loop): a
// modal form's timers run, unless a box or another step opened over it.
bool ModalStepOpenAbove(int depth);
// How many counted steps are open now.
int ModalDepth();

// The application is ending (it was told to quit, or the Windows session ends): from then on
// no box or dialog is shown, and one that was open when it began gives no answer, so every
// modal step ends and the process with it.
void MarkApplicationEnding();
bool ApplicationEnding();
// Undoes the mark: for tests that end the application and go on in the same process.
void ClearApplicationEnding();

// A box or dialog shown by `show` as a modal step over `owner`; `noAnswer` when the
// application is ending, before it or while it was open.
template <class Answer, class Show>
Answer AskModal(HWND owner, Answer noAnswer, Show&& show) {
    if (ApplicationEnding()) return noAnswer;
    ModalWindow modal(owner);
    Answer answer = show();
    return ApplicationEnding() ? noAnswer : answer;
}

// The thread's visible dialog window that takes input (the box over a dialog, not the
// dialog under it); nullptr when none is shown.
HWND ShownDialog();
// The window of the step the user is answering brought to the front, if one is shown.
void BringModalStepToFront();

}  // namespace ui
