// The program's start as its entry runs it. This test program runs beside a copy of
// Viewer.dll, which it copies into the program folders it starts from.
#include "monitor/win/program_start.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "monitor/core/settings_file.h"
#include "monitor/win/main_form.h"
#include "monitor/win/program_forms.h"
#include "monitor/win/program_state.h"
#include "tests/win/held_settings.h"
#include "tests/win/program_folder.h"
#include "tests/win/program_windows_fixture.h"
#include "tests/win/pump.h"
#include "tests/win/real_box.h"
#include "tests/win/recording_support.h"
#include "tests/win/window_text.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/menu.h"
#include "ui/modal.h"
#include "ui/program_environment.h"

using namespace velmorant;

namespace {

std::filesystem::path OwnExecutable() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

std::filesystem::path OwnFolder() {
    return OwnExecutable().parent_path();
}

std::filesystem::path SystemFolder() {
    wchar_t path[MAX_PATH] = {};
    GetSystemDirectoryW(path, MAX_PATH);
    return path;
}

using ProgramStartTest = test::ProgramWindowsFixture;

TEST_F(ProgramStartTest, CopiesOfSystemLibrariesBesideTheProgramLeaveItAndViewerWorking) {
    test::ProgramFolder folder("velmorant_program_start_libraries");
    std::filesystem::copy_file(OwnFolder() / "Viewer.dll", folder.folder / "Viewer.dll");
    // Loading and unloading these runs their start-up and shut-down code, which takes the
    // common control classes with it.
    const std::pair<const wchar_t*, const wchar_t*> copies[] = {
        {L"user32.dll", L"UserCopy.dll"}, {L"comctl32.dll", L"ControlsCopy.dll"}};
    for (const auto& [system, copy] : copies)
        std::filesystem::copy_file(SystemFolder() / system, folder.folder / copy);

    TForm1* main = StartProgram();
    ASSERT_NE(main, nullptr) << (dialogs.boxes.empty() ? "" : dialogs.boxes[0].text);
    EXPECT_TRUE(dialogs.boxes.empty());
    for (const auto& [system, copy] : copies)
        EXPECT_EQ(GetModuleHandleW((folder.folder / copy).c_str()), nullptr);
    EXPECT_EQ(main->Plugins().PluginList().size(), 1u);
    ui::MenuItem& type = main->Get<ui::MenuItem>("N5");
    ASSERT_EQ(type.Count(), 8);
    ASSERT_EQ(type.Item(7).Caption(), "View and compare data");

    SendMessageW(main->Handle(), WM_COMMAND, MAKEWPARAM(type.Item(7).Command(), 0), 0);
    const auto viewerWindows = [] {
        return test::WindowsCaptioned("Velmorant Viewer - view and compare data");
    };
    test::PumpUntil([&] { return viewerWindows().size() == 1; });
    const auto viewer = viewerWindows();
    ASSERT_EQ(viewer.size(), 1u);
    EXPECT_TRUE(IsWindowVisible(viewer[0]));
    // The window has its controls: the common control classes were there to make them.
    EXPECT_NE(FindWindowExW(viewer[0], nullptr, nullptr, nullptr), nullptr);
    ShowWindow(viewer[0], SW_HIDE);
}

// The program as this test program is: its own folder, with Viewer.dll beside it, and its own
// settings file, which the plug-in reads too (its copy of the layer asks Windows, not this
// program's seam, for the program's path).
struct OwnProgram : ui::ProgramEnvironment {
    OwnProgram() { ui::SetProgramEnvironment(this); }
    ~OwnProgram() override { ui::SetProgramEnvironment(nullptr); }
    std::filesystem::path ExecutablePath() override { return OwnExecutable(); }
    std::vector<std::wstring> Arguments() override { return arguments; }
    std::vector<std::wstring> arguments;
};

// An old settings file that another program holds open cannot lose "Param" and "FormPos":
// the start reads it several times (Viewer's window as the plug-ins load, the settings
// window's creation, with a file on the command line the start-up step) and says so in one
// box, then goes on with the settings it holds, the file opened. The exit's write is a
// failure of its own, in a box of its own.
TEST_F(ProgramStartTest, SettingsThatCannotBeErasedAreReportedOnceAtTheStart) {
    const auto file = std::filesystem::temp_directory_path() / "velmorant_start_recording.vmr";
    test::WriteTestRecording(file, 12);
    for (const bool withFile : {false, true}) {
        SCOPED_TRACE(withFile ? "with a file on the command line" : "without a file");
        OwnProgram program;
        if (withFile) program.arguments = {file.wstring()};
        const auto settingsFile = SettingsPathOf(program.ExecutablePath());
        struct Remove {
            std::filesystem::path file;
            ~Remove() { std::filesystem::remove(file); }
        } remove{settingsFile};
        test::HeldOldSettings held(settingsFile);
        ASSERT_TRUE(held.Held());
        dialogs.boxes.clear();
        test::RealBoxes viewerBoxes;

        TForm1* main = StartProgram();
        ASSERT_NE(main, nullptr);
        ASSERT_EQ(main->Plugins().PluginList().size(), 1u);
        // Past the start-up steps: the command line's file and the delayed step.
        test::PumpUntil([&] { return main->StartupDone(); });
        test::PumpFor(300);
        EXPECT_TRUE(viewerBoxes.boxes.empty());
        const std::string unable = held.UnableToWrite();
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, unable);
        EXPECT_EQ(dialogs.boxes[0].caption, "Velmorant");
        EXPECT_EQ(dialogs.boxes[0].flags, static_cast<UINT>(MB_ICONERROR | MB_OK));
        // The settings window shows the settings held: the defaults.
        EXPECT_TRUE(Forms.Form9->Get<ui::CheckBox>("CheckBox6").Checked());
        EXPECT_EQ(ProgramSettings.Param.Vozduh, ParamSettings{}.Vozduh);
        if (withFile) {
            EXPECT_EQ(main->Get<ui::Edit>("Edit1").Text(),
                      "Data from: velmorant_start_recording.vmr");
        }

        main->FormClose();
        ASSERT_EQ(dialogs.boxes.size(), 2u);
        EXPECT_EQ(dialogs.boxes[1].text, unable);
        EXPECT_TRUE(viewerBoxes.boxes.empty());
        ui::App().DestroyForms();
        Forms = {};
    }
    std::filesystem::remove(file);
}

// Refuses to create the windows whose caption or class is `refused`, as a window's creation
// fails when the system runs short of resources.
class RefusedWindows {
public:
    explicit RefusedWindows(std::wstring name) {
        refused_ = std::move(name);
        hook_ = SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId());
    }
    ~RefusedWindows() { UnhookWindowsHookEx(hook_); }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND) {
            const CREATESTRUCTW& cs = *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
            const bool named = cs.lpszName && refused_ == cs.lpszName;
            const bool ofClass = !IS_INTRESOURCE(cs.lpszClass) && refused_ == cs.lpszClass;
            if (named || ofClass) return 1;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::wstring refused_;
    HHOOK hook_ = nullptr;
};

TEST_F(ProgramStartTest, AWindowThatCannotBeCreatedEndsTheStartInTheErrorBox) {
    const struct {
        const wchar_t* refused;
        const char* text;
    } cases[] = {
        {L"Velmorant", "Error creating window Form1."},
        {L"Charts", "Error creating window Form3."},
        {L"msctls_trackbar32", "Error creating window TrackBar1."},
        {L"Program settings", "Error creating window Form9."},
    };
    for (const auto& c : cases) {
        test::ProgramFolder folder("velmorant_program_start_refused");
        dialogs.boxes.clear();
        TForm1* main = nullptr;
        {
            RefusedWindows refused(c.refused);
            main = StartProgram();
        }
        EXPECT_EQ(main, nullptr) << c.text;
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.text;
        EXPECT_EQ(dialogs.boxes[0].text, c.text);
        EXPECT_EQ(dialogs.boxes[0].caption, "Velmorant");
        EXPECT_EQ(dialogs.boxes[0].flags, static_cast<UINT>(MB_ICONERROR | MB_OK));
        // Nothing of the failed start is left behind.
        EXPECT_EQ(ui::App().MainForm(), nullptr) << c.text;
        EXPECT_EQ(Forms.Form3, nullptr) << c.text;
        EXPECT_TRUE(test::WindowsCaptioned("Velmorant").empty()) << c.text;
    }
}

// Car A, a recording of 9 frames, in the program's folder.
std::filesystem::path WriteCarA(const test::ProgramFolder& folder) {
    const auto carA = folder.folder / "carA.vmr";
    test::WriteTestRecording(carA, 9);
    return carA;
}

// Car A's frames opened and one deleted: the record shown is unsaved.
void ShowUnsavedCarA(TForm1& main, const std::filesystem::path& carA) {
    ASSERT_TRUE(main.LoadRecordFile(carA));
    main.Get<ui::Button>("Button5").Click();
    ASSERT_TRUE(RecordUnsaved.load());
}

// The session end's query asks as a close does, and a close request that arrives while it asks
// (its question or its Save As) is that same request: one question, the session's end refused,
// and after Cancel nothing is asked again.
TEST_F(ProgramStartTest, ACloseRequestDuringTheSessionEndsQuestionIsTheSameRequest) {
    test::ProgramFolder folder("velmorant_program_start_session_query");
    const auto carA = WriteCarA(folder);
    TForm1* main = StartProgram();
    ASSERT_NE(main, nullptr);
    const struct {
        const char* what;
        int answer;
        std::size_t dialogs;
    } cases[] = {{"the question cancelled", IDCANCEL, 0}, {"Yes, then Save As cancelled", IDYES, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShowUnsavedCarA(*main, carA);
        dialogs.boxes.clear();
        dialogs.fileRequests.clear();
        dialogs.answers = {c.answer};
        dialogs.fileAnswers = {std::nullopt};
        dialogs.whileOpen = [&] {
            PostMessageW(main->Handle(), WM_CLOSE, 0, 0);
            SendMessageW(main->Handle(), WM_CLOSE, 0, 0);
            test::PumpFor(150);
        };
        EXPECT_EQ(SendMessageW(main->Handle(), WM_QUERYENDSESSION, 0, 0), FALSE);
        dialogs.whileOpen = nullptr;
        test::PumpFor(400);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, "Data not saved. Save to file?");
        EXPECT_EQ(dialogs.fileRequests.size(), c.dialogs);
        EXPECT_TRUE(IsWindowVisible(main->Handle()));
        EXPECT_TRUE(RecordUnsaved.load());
    }
    RecordUnsaved = false;
}

// The Windows session ending while Save As is open ends every modal step and the program:
// the dialog's answer (Wine's dialog can hand back the name offered when the quit ends it)
// saves nothing, no box is asked afterwards, the close's steps run (settings written), the
// message loop ends within seconds and no recording is touched. (Last: the program ends.)
TEST_F(ProgramStartTest, TheSessionsEndDuringSaveAsEndsTheProgram) {
    test::ProgramFolder folder("velmorant_program_start_session_end");
    const auto carA = WriteCarA(folder);
    TForm1* main = StartProgram();
    ASSERT_NE(main, nullptr);
    ShowUnsavedCarA(*main, carA);
    dialogs.boxes.clear();
    dialogs.fileAnswers.assign(5, ui::FileDialogAnswer{carA, 1});
    bool ended = false;
    dialogs.whileOpen = [&] {
        if (!std::exchange(ended, true)) SendMessageW(main->Handle(), WM_ENDSESSION, TRUE, 0);
    };
    PostMessageW(main->Handle(), WM_COMMAND,
                 MAKEWPARAM(main->Get<ui::MenuItem>("N3").Command(), 0), 0);
    static bool watchdog;
    watchdog = false;
    SetTimer(nullptr, 0, 10'000, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        watchdog = true;
        PostQuitMessage(0);
    });
    const DWORD start = GetTickCount();
    ui::App().Run();
    const DWORD took = GetTickCount() - start;
    dialogs.whileOpen = nullptr;

    EXPECT_FALSE(watchdog);
    EXPECT_LT(took, 5000u);
    EXPECT_TRUE(ended);
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(test::FramesIn(carA), 9);
    EXPECT_TRUE(std::filesystem::exists(SettingsPathOf(folder.ExecutablePath())));
    ui::ClearApplicationEnding();
}

}  // namespace
