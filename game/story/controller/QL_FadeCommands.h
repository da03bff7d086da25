#pragma once
// The three commands that black the screen out: fade to black, fade back from black, and a
// black interlude that fades out, plays a sound, holds and fades back in.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/narrative/Command.h"

// A fade outlives the command that asked for it when the flowchart goes with its scene: the
// completion continues the block only while the command is alive.
class QL_FadeCommandBase : public engine::narrative::Command {
public:
    ~QL_FadeCommandBase() override { *alive_ = false; }

protected:
    std::function<void()> ContinueIfAlive();

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class QL_FadeInCommand : public QL_FadeCommandBase {
public:
    static constexpr float kFadeTime = 0.9f;
    std::string description;
    void OnEnter() override;
    std::string GetSummary() const override { return {}; }
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};

class QL_FadeOutCommand : public QL_FadeCommandBase {
public:
    std::string description;
    void OnEnter() override;
    std::string GetSummary() const override { return {}; }
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};

class QL_FadingCommand : public engine::narrative::Command {
public:
    std::string description;
    float fadingTime = 3;
    engine::AudioClipPtr audioClip;
    void OnEnter() override;
    std::string GetSummary() const override { return {}; }
    void ReadParameters(engine::narrative::CommandArgs& args) override;

private:
    engine::Routine Interlude();
};
