/*
 * Wraps the file and colour dialogs as form components. Each Execute builds a request and asks the
 * installed Dialogs inside AskModal, with the active window as owner. On success it keeps the
 * answer, so the next call starts from it.
 */
#include "ui/dialog_components.h"

#include "ui/design.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/modal.h"

namespace ui {

namespace {
// Prefers the active window, which may be a window other than the form. It falls back to the
// form's handle, and to null when there is no form.
HWND OwnerWindow(Form* form) {
    HWND active = GetActiveWindow();
    return active ? active : (form ? form->Handle() : nullptr);
}
}  // namespace

FileDialog::FileDialog(Form& owner, const Design& design, bool save)
    : Component(design.name, &owner),
      save_(save),
      filter_(design.filter),
      defaultExt_(design.defaultExt) {}

std::optional<std::filesystem::path> FileDialog::Execute() {
    FileDialogRequest request;
    request.owner = OwnerWindow(Owner());
    request.save = save_;
    request.filter = filter_;
    request.filterIndex = filterIndex_;
    request.defaultExt = defaultExt_;
    request.fileName = fileName_;
    request.initialDir = initialDir_;
    const std::optional<FileDialogAnswer> answer =
        AskModal(request.owner, std::optional<FileDialogAnswer>(),
                 [&] { return CurrentDialogs().FileDialog(request); });
    // A cancelled dialog leaves fileName_ and filterIndex_ as they were.
    if (!answer) return std::nullopt;
    fileName_ = answer->fileName;
    filterIndex_ = answer->filterIndex;
    return fileName_;
}

ColourDialog::ColourDialog(Form& owner, const Design& design) : Component(design.name, &owner) {
    // Only a colour set in the design replaces colour_'s default initial value.
    if (design.colour != kDefaultColour) colour_ = design.colour;
}

std::optional<Colour> ColourDialog::Execute() {
    const HWND owner = OwnerWindow(Owner());
    const std::optional<Colour> chosen = AskModal(
        owner, std::optional<Colour>(), [&] { return CurrentDialogs().ColourDialog(owner, colour_); });
    if (chosen) colour_ = *chosen;
    return chosen;
}

}  // namespace ui
