// The main window's file steps: the unsaved record's question, View, reading a recorded data
// file into the windows, and Save As with its replace question.
#include <optional>
#include <stdexcept>
#include <string>

#include "monitor/core/atomic_file.h"
#include "monitor/core/frame_store.h"
#include "monitor/core/port_text.h"
#include "monitor/core/record_file_reader.h"
#include "monitor/core/record_file_text.h"
#include "monitor/core/record_file_writer.h"
#include "monitor/core/save_target.h"
#include "monitor/core/text_export.h"
#include "monitor/win/charts_form.h"
#include "monitor/win/main_form.h"
#include "monitor/win/program_forms.h"
#include "monitor/win/program_state.h"
#include "ui/application.h"
#include "ui/dialog_components.h"
#include "ui/dialogs.h"
#include "ui/modal.h"

namespace velmorant {

namespace {

constexpr char kUnsavedQuestion[] = "Data not saved. Save to file?";
constexpr char kWarning[] = "Warning!";

std::string Numbered(const char* base, int n) {
    return base + std::to_string(n);
}

std::string FileNameText(const std::filesystem::path& path) {
    return FileNameOfPath(PathText(path));
}

}  // namespace

bool TForm1::AskToSaveRecord() {
    if (!RecordUnsaved.load()) return true;
    switch (ui::ShowMessageBox(kUnsavedQuestion, kWarning, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
        case IDYES:
            // The save that keeps the recording opens on its type, whatever was written last.
            OfferRecordFileType();
            SaveRecordAs();
            return !RecordUnsaved.load();
        case IDNO:
            return true;
        default:
            return false;
    }
}

void TForm1::ConfirmDiscardRecord() {
    // From the question to the clearing nothing else runs: a close request waits.
    ui::ModalStep step;
    if (AskToSaveRecord()) ClearRecord();
}

void TForm1::N2Click() {
    ui::ModalStep step;
    // The record shown stays until a file has been read: a cancelled dialog, a missing file
    // or a file of another kind leave it, unsaved if it was.
    if (AskToSaveRecord()) LoadRecordFile({});
}

bool TForm1::LoadRecordFile(const std::filesystem::path& given) {
    ui::ModalStep step;
    EnableIdleControls(true);
    std::filesystem::path path = given;
    if (path.empty()) {
        auto& open = Get<ui::OpenDialog>("OpenDialog1");
        open.SetFileName({});
        path = open.Execute().value_or(std::filesystem::path());
    }
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;

    const RecordFileResult read = ReadRecordFile(path, UserLocale.Time);
    if (read.Status == ReadStatus::UnknownFormat) {
        edit1_.SetText(read.ErrorText);
    } else {
        if (read.Status == ReadStatus::TooLong) {
            ui::ShowMessage(read.ErrorText);
            return false;
        }
        if (read.Status != ReadStatus::Ok) throw std::runtime_error(read.ErrorText);
        // Only a file that is read replaces the record: a cancelled dialog or a refused file
        // leaves the frames shown, and saved again, as they were.
        for (int k = 1; k <= kMaxFrames; ++k) Record[k].DataBytes.fill(0);
        ShowRecordFile(read.Content, path);
    }
    ShowRecordExtras();
    return read.Status == ReadStatus::Ok;
}

void TForm1::ShowRecordFile(const RecordFileContent& content, const std::filesystem::path& path) {
    const int n = static_cast<int>(content.Frames.size());
    CommitFrames(content, Record);
    for (int r = 0; r < 3; ++r) {
        auto& list = Get<ui::ListView>(Numbered("ListView", 3 + r));
        list.Clear();
        for (const std::string& value : content.Sections.References[r]) list.AddItem(value);
    }
    if (content.Sections.Bookmarks)
        for (int b = 0; b < kBookmarkCount; ++b)
            Get<ui::Button>(Numbered("BitBtn", b + 1)).SetCaption((*content.Sections.Bookmarks)[b]);
    TForm6* car = Forms.Form6;
    if (car) {
        const RecordFileSections& read = content.Sections;
        car->SetCar(read.Car.value_or(CarDescription{}));
        car->Memo1().SetLines(read.AdditionalDescription.value_or(std::vector<std::string>{}));
        car->Memo2().SetLines(read.ReasonsForDiagnostics.value_or(std::vector<std::string>{}));
    }

    RecordUnsaved = false;
    statusBar1_.SetPanelText(0, FileNameText(path));
    MemoDraw(n);
    scrollBar1_.SetMax(n);
    if (scrollBar1_.Position() == n / 2 || n / 2 < 1)
        ScrollBar1Change();
    else
        scrollBar1_.SetPosition(n / 2);
    FrameCount = n + 1;
    edit1_.SetText("Data from: " + FileNameText(path));
    // Save As offers the open dialog's name: the file's, however it was opened.
    Get<ui::OpenDialog>("OpenDialog1").SetFileName(path);
}

void TForm1::ShowRecordExtras() {
    // The reference columns first: a window shown next that has no place of its own goes
    // beside the main window as wide as they make it, not under it.
    for (int r = 0; r < 3; ++r) {
        const auto& list = Get<ui::ListView>(Numbered("ListView", 3 + r));
        if (list.ItemCount() == 0) continue;
        if (!list.ItemCaption(0).empty()) {
            n13_.SetChecked(true);
            ui::ProcessMessages();
            ArrangeMainWindow();
        }
        break;
    }
    // The charts take the new record by being shown again.
    if (TForm3* charts = VisibleCharts()) {
        charts->Close();
        charts->Show();
        RefreshChartSelectors();
    }
    TForm6* car = Forms.Form6;
    if (car && car->Memo1().LineCount() > 0) {
        car->Show();
        car->Get<ui::Button>("Button1").SetFocus();
    }
}

void TForm1::SaveRecordAs() {
    TForm6* car = Forms.Form6;
    if (!car || car->Memo2().LineCount() == 0) {
        if (car) car->Show();
        ui::ShowMessage("Fill a car description and comments");
        return;
    }
    EnableIdleControls(true);
    // From here to the written file no close request, timer tick or frame changes the
    // record under the dialog: what is written is the record the name was chosen for.
    ui::ModalStep step;
    // A frame store still pending is the start-up frame (a reading's frames are stored as
    // they come, and those queued after its end are dropped): stored now, since its timer
    // waits for the step's end.
    if (timer1_.Enabled()) StoreStartupFrame();

    auto& open = Get<ui::OpenDialog>("OpenDialog1");
    auto& save = Get<ui::SaveDialog>("SaveDialog1");
    // A record without a file of its own (new, read from the car, or at start) is offered
    // no earlier file's name, which Enter would replace, only that file's folder.
    save.SetFileName(statusBar1_.PanelText(0).empty() ? std::filesystem::path()
                                                      : OfferedSaveName(open.FileName()));
    save.SetInitialDir(open.FileName().parent_path());
    std::optional<SaveTarget> target;
    while (!target) {
        const auto chosen = save.Execute();
        if (!chosen || chosen->empty()) return;
        target = ChooseSaveTarget(*chosen, save.FilterIndex());
        // An existing file is replaced only after Yes to the one question; the user's No goes
        // back to the dialog, on the name typed. A box that gives no answer (it failed, or the
        // program is ending) ends the save with nothing written.
        std::error_code error;
        if (!std::filesystem::exists(target->Path, error)) break;
        const int answer = AskToReplace(target->Path);
        if (answer == IDNO)
            target.reset();
        else if (answer != IDYES)
            return;
    }

    RecordFileSections sections;
    sections.Car = car->Car();
    sections.AdditionalDescription = car->Memo1().Lines();
    sections.ReasonsForDiagnostics = car->Memo2().Lines();
    for (int r = 0; r < 3; ++r) {
        const auto& list = Get<ui::ListView>(Numbered("ListView", 3 + r));
        sections.References[r].clear();
        for (int i = 0; i < list.ItemCount(); ++i)
            sections.References[r].push_back(list.ItemCaption(i));
    }
    std::array<std::string, kBookmarkCount> bookmarks;
    for (int b = 0; b < kBookmarkCount; ++b)
        bookmarks[b] = Get<ui::Button>(Numbered("BitBtn", b + 1)).Caption();
    sections.Bookmarks = bookmarks;

    const bool exportText = target->Format == SaveFormat::TextExport;
    const std::filesystem::path& path = target->Path;
    save.SetDefaultExt(exportText ? "csv" : "vmr");
    const auto frames = FramesOf(Record, scrollBar1_.Max());
    WriteOutcome out;
    if (exportText) {
        out = WriteTextExport(path, frames, sections, UserLocale.Time);
    } else {
        // Only what the program reads again replaces a file: a recording saved over with one
        // it refuses would be lost.
        const std::string bytes = FormatRecordFile(frames, sections, UserLocale.Time);
        if (const auto why = WhyRefused(bytes, UserLocale.Time)) {
            ui::ShowMessage(*why + ". Nothing was saved.");
            return;
        }
        out = WriteFileAtomically(path, bytes);
    }
    if (out.Status == WriteStatus::CreateFailed) {
        ui::ShowMessage(std::string(kFileWriteError));
        return;
    }
    if (!out.Ok()) throw std::runtime_error(out.ErrorText);
    edit1_.SetText("Data to: " + FileNameText(path));
    // An export cannot be read back and holds no description, bookmarks or reasons: only a
    // recorded data file saves the record.
    if (!exportText) RecordUnsaved = false;
    statusBar1_.SetPanelText(0, FileNameText(path));
    open.SetFileName(path);
    // The dialog opens next time on the type of the name it offers.
    save.SetFilterIndex(FilterOf(target->Format));
}

void TForm1::OfferRecordFileType() {
    auto& save = Get<ui::SaveDialog>("SaveDialog1");
    save.SetFilterIndex(kRecordFileFilter);
    save.SetDefaultExt("vmr");
}

int TForm1::AskToReplace(const std::filesystem::path& path) {
    // The one question before a file is replaced, worded as the save dialog's own (which is
    // not asked: its default is Yes). No is the default, so Enter replaces nothing.
    const std::string text = FileNameText(path) + " already exists.\nDo you want to replace it?";
    const int answer =
        ui::ShowMessageBox(text, "Confirm Save As", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
    // Enter that reaches the box before its dialog manager knows the default button comes back
    // as OK (seen under Wine): it meant the default, No.
    return answer == IDOK ? IDNO : answer;
}

}  // namespace velmorant
