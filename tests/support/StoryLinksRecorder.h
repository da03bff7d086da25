/*
 * Stands in for eight link interfaces of QL_GameManager, so that a test can drive the game manager
 * without the real parts and read back what it asked for. A test makes a StoryLinksRecorder, calls
 * Install on the game, runs the story and then inspects calls. The nested structs all write
 * through a back pointer r into that one list, which keeps the order of calls between different
 * neighbours too. Queries answer from plain fields or constants and leave no entry.
 */
#pragma once
// Recording stand-ins for the story controller's neighbours (camera, chat log, phone, newspaper,
// pause menu, latte art, stage, ambience): each call is logged in order; the phone's and the
// pause menu's remembered states and the on-stage characters can be set.
#include <string>
#include <vector>

#include "game/story/controller/QL_GameManager.h"

namespace nc::test {

// Keep a recorder where it was made: the r pointers hold its address, and a copy's links would
// still write into the first one's list.
struct StoryLinksRecorder {
    std::vector<std::string> calls;
    // Matches the whole entry, arguments included: "chatLog.button(on)" counts, while
    // "chatLog.button" finds nothing.
    size_t Count(const std::string& call) const {
        size_t n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    struct Camera : QL_CameraLink {
        StoryLinksRecorder* r;
        float startZoom = 0;
        void Init() override { r->calls.push_back("camera.Init"); }
        // The move ends at once: done runs before this returns, so whatever it logs follows this
        // entry. The string p is not recorded.
        void MoveCameraBrewMode(bool in, const std::string& p, std::function<void()> done) override {
            r->calls.push_back(std::string("camera.MoveCameraBrewMode(") + (in ? "in" : "out") + ")");
            if (done) done();
            (void)p;
        }
        // The zoom is cut to a whole number, so 5.6 is logged as 5; the position is left out.
        void MoveAndZoom(int state, engine::Vector3, float zoom) override {
            r->calls.push_back("camera.MoveAndZoom(" + std::to_string(state) + "," + std::to_string(int(zoom)) + ")");
        }
        // State and zoom size are constants that MoveAndZoom does not change.
        int cameraState() const override { return 3; }
        float cameraZoomSize() const override { return 5; }
        float startZoomBeforeBrewing() const override { return startZoom; }
        void SetStartZoomBeforeBrewing(float z) override { startZoom = z; }
    } camera;
    struct ChatLog : QL_ChatLogLink {
        StoryLinksRecorder* r;
        void SetChatLogButtonInteractable(bool on) override {
            r->calls.push_back(std::string("chatLog.button(") + (on ? "on" : "off") + ")");
        }
        bool UpdateDefaultChatLog(float) override {
            r->calls.push_back("chatLog.update");
            return true;
        }
        // Hands out the base class's own list by reference, so a test can fill or change it in
        // place.
        std::vector<QL_ChatLogEntry>& Entries() { return entries; }
    } chatLog;
    struct Phone : QL_PhoneLink {
        StoryLinksRecorder* r;
        // Set by the test; no call on this link changes it.
        InputState remembered = InputState::IN_DIALOGUE;
        bool active = false, musicApp = false;
        InputState lastActiveState() const override { return remembered; }
        bool IsActive() const override { return active; }
        void HandleResumeToSmartPhone() override { r->calls.push_back("phone.HandleResumeToSmartPhone"); }
        bool MusicPanelIsMusicApp() const override { return musicApp; }
        void NextButtonClick() override { r->calls.push_back("phone.NextButtonClick"); }
        void BlockPhone(const std::string& block) override { r->calls.push_back("phone.BlockPhone(" + block + ")"); }
        bool UpdateFunction(float) override {
            r->calls.push_back("phone.update");
            return true;
        }
    } phone;
    struct Newspaper : QL_NewspaperLink {
        StoryLinksRecorder* r;
        // True runs the leave callback inside GenerateNewspaper. Set it to false to hold the
        // newspaper open and call leave later; leave is stored in both cases.
        bool leaveAtOnce = true;
        std::function<void()> leave;
        void SetDateForCutscene() override { r->calls.push_back("newspaper.SetDateForCutscene"); }
        void HideAllNewspapers() override { r->calls.push_back("newspaper.HideAllNewspapers"); }
        void GenerateNewspaper(std::function<void()> onLeave) override {
            r->calls.push_back("newspaper.GenerateNewspaper");
            leave = onLeave;
            if (leaveAtOnce && onLeave) onLeave();
        }
    } newspaper;
    struct PauseMenu : QL_PauseMenuLink {
        StoryLinksRecorder* r;
        void ShowPauseOverlay(bool on) override { r->calls.push_back(std::string("pause.overlay(") + (on ? "on" : "off") + ")"); }
        void ResumeGame() override { r->calls.push_back("pause.ResumeGame"); }
        void ActivateNormalBuildPause() override { r->calls.push_back("pause.ActivateNormalBuildPause"); }
        void ActivateDemoBuildPause() override { r->calls.push_back("pause.ActivateDemoBuildPause"); }
        // Listeners are only kept, in order; the test calls them itself to play a change of the
        // setting.
        void AddOnSkipDialogueChange(std::function<void()> f) override {
            r->calls.push_back("pause.AddOnSkipDialogueChange");
            listeners.push_back(std::move(f));
        }
        std::vector<std::function<void()>> listeners;
    } pauseMenu;
    struct LatteArt : QL_LatteArtLink {
        StoryLinksRecorder* r;
        bool UpateFunction(float) override {
            r->calls.push_back("latteArt.update");
            return true;
        }
    } latteArt;
    struct Stage : QL_StageLink {
        StoryLinksRecorder* r;
        // Input and output are apart: the test fills onScreen, ShowSavedCharacter fills shown, and
        // neither feeds the other.
        std::vector<QL_CharacterSaveData> onScreen;
        std::vector<QL_CharacterSaveData> shown;
        std::vector<QL_CharacterSaveData> OnScreenCharacters() const override { return onScreen; }
        // Only the presence of a phone reaction is logged, as ",phone"; a character without a name
        // leaves that place blank.
        void ShowSavedCharacter(const QL_CharacterSaveData& c, const QL_CharacterSmartPhoneReaction* phone) override {
            shown.push_back(c);
            r->calls.push_back("stage.Show(" + c.charaName.value_or("") + (phone ? ",phone" : "") + ")");
        }
    } stage;
    struct Ambience : QL_AmbienceLink {
        StoryLinksRecorder* r;
        void ApplyCurrentRainData() override { r->calls.push_back("ambience.ApplyCurrentRainData"); }
        void InitializeCredits() override { r->calls.push_back("ambience.InitializeCredits"); }
    } ambience;

    StoryLinksRecorder() {
        camera.r = this;
        chatLog.r = this;
        phone.r = this;
        newspaper.r = this;
        pauseMenu.r = this;
        stage.r = this;
        latteArt.r = this;
        ambience.r = this;
    }
    // The list follows the field order of links, with latteArt before stage. It stores addresses,
    // so the recorder must outlive the game's use of them.
    void Install(QL_GameManager& game) {
        game.links = {&camera, &chatLog, &phone, &newspaper, &pauseMenu, &latteArt, &stage, &ambience};
    }
};

}  // namespace nc::test
