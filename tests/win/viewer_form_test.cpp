/*
 * Tests the viewer's main form. Each test builds a fresh TForm1 with key preview on, in a program
 * folder whose settings file the tests write directly, with scripted dialogs that answer file
 * prompts and record message boxes. Tests drive the form through its handlers, posted window
 * messages and control events, then check visibility, layout, remembered paths and the shared
 * viewer::Values and ProgramSettings. TearDown destroys the form before resetting both shared
 * settings, so no test starts with another's values.
 */
#include "viewer/viewer_form.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "monitor/core/ini_file.h"
#include "monitor/core/settings_file.h"
#include "monitor/win/program_state.h"
#include "monitor/win/settings_form.h"
#include "tests/win/activation_support.h"
#include "tests/win/held_settings.h"
#include "tests/win/program_folder.h"
#include "tests/win/recording_support.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/menu.h"
#include "ui/scripted_dialogs.h"
#include "viewer/viewer_settings.h"

using namespace velmorant;
using velmorant::test::PumpFor;

namespace {

class ViewerFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // viewer::Values is shared by all tests, so it is reset before the form is made and the
        // form starts from defaults.
        viewer::Values = ViewerSettings{};
        form = std::make_unique<viewer::TForm1>();
        form->Create();
        // Key preview is on because the Esc test posts its character to the form's own handle.
        form->SetKeyPreview(true);
    }
    void TearDown() override {
        form.reset();
        viewer::Values = ViewerSettings{};
        // ProgramSettings is reset as well because the settings-window test changes it.
        ProgramSettings = Settings{};
    }
    template <class T>
    T& Get(const char* name) {
        return form->Get<T>(name);
    }
    void WriteSettingsText(const std::string& text) {
        // Binary mode keeps the "\r\n" pairs as given, which the byte-for-byte comparison in the
        // version test needs.
        std::ofstream(env.SettingsFile(), std::ios::binary) << text;
    }

    test::ProgramFolder env{"velmorant_viewer_form_test"};
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<viewer::TForm1> form;
};

TEST_F(ViewerFormTest, CreatedHiddenWithItsPanesReady) {
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(Get<ui::Panel>("Panel1").Visible());
    EXPECT_TRUE(form->PaneActiveA());
    EXPECT_TRUE(form->PaneActiveB());
    EXPECT_EQ(form->ChartBitmapA().Width(), 601);
    EXPECT_EQ(form->ChartBitmapB().Height(), 201);
    auto& dialog = Get<ui::OpenDialog>("OpenDialog1");
    EXPECT_EQ(dialog.Filter(), "Velmorant 1.0|*.vmr");
    EXPECT_EQ(Get<ui::ScrollBar>("ScrollBar_a").Max(), 1);
}

TEST_F(ViewerFormTest, ActivationMaximisesAndLaysOutTheHalves) {
    form->Show();
    PumpFor(100);
    // FormActivate is called directly after the pump has let Show take effect.
    form->FormActivate();
    EXPECT_TRUE(IsZoomed(form->Handle()));
    EXPECT_EQ(form->Text(), "Velmorant Viewer - view and compare data");
    // At the maximised size and again at a smaller one, as every resize lays out.
    for (bool restored : {false, true}) {
        SCOPED_TRACE(restored ? "restored" : "maximised");
        if (restored) {
            ShowWindow(form->Handle(), SW_RESTORE);
            form->SetBounds(10, 10, 700, 501);
        }
        auto& bar = Get<ui::StatusBar>("StatusBar1");
        auto& panel3 = Get<ui::Panel>("Panel3");
        // Panel2 keeps 305 pixels and Panel3 starts at its edge and takes the rest. The two
        // stacked panes each get half of Panel3's height less one; for example, 600 gives 299
        // each.
        EXPECT_EQ(Get<ui::Panel>("Panel2").Width(), 305);
        EXPECT_EQ(bar.PanelWidth(0), bar.Width() / 2);
        EXPECT_EQ(Get<ui::Panel>("Panel4").Height(), panel3.Height() / 2 - 1);
        EXPECT_EQ(Get<ui::Panel>("Panel5").Height(), panel3.Height() / 2 - 1);
        EXPECT_EQ(panel3.Left(), 305);
        EXPECT_EQ(panel3.Width(), form->ClientWidth() - 305);
    }
    // The loop left the window restored, and a second activation maximises it again, so activation
    // maximises every time.
    EXPECT_FALSE(IsZoomed(form->Handle()));
    form->FormActivate();
    EXPECT_TRUE(IsZoomed(form->Handle()));
}

TEST_F(ViewerFormTest, FileCommandsRememberAnExistingChoice) {
    const auto file = env.folder / "first.vmr";
    test::WriteTestRecording(file, 3);
    // The four answers are used in call order: cancel, a missing file, then the real file for N2
    // and again for N7.
    dialogs.fileAnswers = {std::nullopt, ui::FileDialogAnswer{env.folder / "missing.vmr"},
                           ui::FileDialogAnswer{file}, ui::FileDialogAnswer{file}};
    form->N2Click();  // cancelled
    form->N2Click();  // a file that does not exist
    // Neither a cancel nor a missing file sets PathA or shows Panel1.
    EXPECT_TRUE(form->PathA().empty());
    EXPECT_FALSE(Get<ui::Panel>("Panel1").Visible());
    form->N2Click();
    EXPECT_EQ(form->PathA(), file);
    EXPECT_TRUE(form->PathB().empty());
    EXPECT_TRUE(Get<ui::Panel>("Panel1").Visible());
    form->N7Click();
    EXPECT_EQ(form->PathB(), file);
    // Every call asks the dialog, the cancelled one included. The requests carry the viewer's
    // filter and are open requests, not save requests.
    ASSERT_EQ(dialogs.fileRequests.size(), 4u);
    EXPECT_EQ(dialogs.fileRequests[0].filter, "Velmorant 1.0|*.vmr");
    EXPECT_FALSE(dialogs.fileRequests[0].save);
}

TEST_F(ViewerFormTest, EscAndExitHideTheWindow) {
    for (bool esc : {true, false}) {
        form->Show();
        ASSERT_TRUE(form->Visible());
        if (esc) {
            // 27 is the Esc character. The pump lets the posted message be dispatched before
            // visibility is checked.
            PostMessageW(form->Handle(), WM_CHAR, 27, 0);
            PumpFor(50);
        } else {
            form->Get<ui::MenuItem>("N4").Click();
        }
        EXPECT_FALSE(form->Visible());
        EXPECT_FALSE(IsWindowVisible(form->Handle()));
    }
}

TEST_F(ViewerFormTest, SettingsAreReadOnlyWithTheVersionRule) {
    const std::string current =
        "[Main]\r\nVersion=8000\r\n[Param]\r\nVozduh=4\r\nfon=255\r\n[FormPos]\r\nForm1X=7\r\n";
    WriteSettingsText(current);
    // A resize also reads the settings. A version-8000 file is read without being rewritten.
    form->Panel4Resize();
    EXPECT_EQ(viewer::Values.Vozduh, 4);
    EXPECT_EQ(viewer::Values.fon, 255);
    // Nothing written: the file is as it was, byte for byte.
    EXPECT_EQ(IniFile::Load(env.SettingsFile()).Text(), current);

    // An old file loses "Param" and "FormPos"; the values fall back to their defaults.
    WriteSettingsText(
        "[Main]\r\nVersion=7000\r\n[Param]\r\nVozduh=4\r\n[FormPos]\r\nForm1X=7\r\n"
        "[Koment]\r\nMarka=Car\r\n");
    // A version-7000 file shown this way loses "Param" and "FormPos" and keeps its other sections
    // and its version, the values return to defaults, and no box appears.
    form->FormShow();
    EXPECT_EQ(viewer::Values, ViewerSettings{});
    const IniFile after = IniFile::Load(env.SettingsFile());
    EXPECT_FALSE(after.HasSection("Param"));
    EXPECT_FALSE(after.HasSection("FormPos"));
    EXPECT_EQ(after.ReadString("Koment", "Marka", ""), "Car");
    EXPECT_EQ(after.ReadString("Main", "Version", ""), "7000");
    EXPECT_TRUE(dialogs.boxes.empty());
}

// An old settings file that another program holds open cannot lose "Param" and "FormPos":
// the values keep what they held, each showing says so once in Viewer's box however often
// it reads the settings again (activation, the panes' resizes), and the showing still reads
// both panes' files again.
TEST_F(ViewerFormTest, OldFileThatCannotBeWrittenIsReportedOnceAShowingAndTheShowingGoesOn) {
    const auto fileA = env.folder / "a.vmr";
    const auto fileB = env.folder / "b.vmr";
    test::WriteTestRecording(fileA, 3);
    test::WriteTestRecording(fileB, 4);
    dialogs.fileAnswers = {ui::FileDialogAnswer{fileA}, ui::FileDialogAnswer{fileB}};
    form->N2Click();
    form->N7Click();
    // The old settings file is held open by another handle, and Held() must confirm this before
    // the expectations rely on it.
    const test::HeldOldSettings held(env.SettingsFile(), "[Param]\r\nVozduh=4\r\n");
    ASSERT_TRUE(held.Held());
    // 9 differs from both the file's 4 and the default, so any reload or reset would show.
    viewer::Values.Vozduh = 9;

    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        // Each showing rewrites both recordings with new counts; for example, showing 2 gives 23
        // and 24 frames, which proves both panes are read again.
        test::WriteTestRecording(fileA, 3 + 10 * showing);
        test::WriteTestRecording(fileB, 4 + 10 * showing);
        form->Show();
        PumpFor(100);
        // Activated and resized again in the same showing, through the handlers' barrier.
        form->OnActivate();
        auto& pane = Get<ui::Panel>("Panel4");
        pane.SetHeight(pane.Height() + 10);
        // The box count equals the showing number: one report per showing, despite the extra
        // activation and resize.
        EXPECT_EQ(dialogs.boxes.size(), static_cast<std::size_t>(showing));
        EXPECT_EQ(form->PaneA().FrameTotal(), 3 + 10 * showing);
        EXPECT_EQ(form->PaneB().FrameTotal(), 4 + 10 * showing);
        EXPECT_EQ(viewer::Values.Vozduh, 9);
        form->Hide();
    }
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    for (const auto& box : dialogs.boxes) {
        EXPECT_EQ(box.text, held.UnableToWrite());
        EXPECT_EQ(box.caption, "Viewer");
        EXPECT_EQ(box.flags, static_cast<UINT>(MB_ICONERROR | MB_OK));
    }
}

TEST_F(ViewerFormTest, UnitChosenInTheSettingsWindowReachesTheNextActivation) {
    ProgramSettings = Settings{};
    TForm9 settings;
    // StartupDone returns true, so the settings window acts as it does after start-up.
    settings.StartupDone = [] { return true; };
    // The main program's write when its settings window closes after start-up.
    settings.SaveSettings = [] {
        WriteSettings(SettingsPathOf(ui::ExecutablePath()), ProgramSettings, false);
    };
    settings.Create();
    form->Show();
    PumpFor(100);
    form->Hide();
    const auto before = viewer::Values.Vozduh;

    settings.Show();
    auto& mapMercury = settings.Get<ui::CheckBox>("CheckBox2");
    // The down and up messages at (4, 4) click the check box as a mouse would.
    SendMessageW(mapMercury.Handle(), WM_LBUTTONDOWN, 0, MAKELPARAM(4, 4));
    SendMessageW(mapMercury.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    settings.Get<ui::Button>("Button1").Click();
    PumpFor(100);
    ASSERT_NE(ProgramSettings.Param.Vozduh, before);
    // The viewer's copy changes only at its next showing, which reads the file that Button1's save
    // wrote.
    EXPECT_EQ(viewer::Values.Vozduh, before);  // Viewer has its own copy

    form->Show();
    PumpFor(100);
    EXPECT_EQ(viewer::Values.Vozduh, ProgramSettings.Param.Vozduh);
}

}  // namespace
