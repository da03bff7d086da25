#pragma once
// The three commands that black the screen out: fade to black, fade back from black, and a
// black interlude that fades out, plays a sound, holds and fades back in.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/narrative/Command.h"

class QL_FadeInCommand : public engine::narrative::Command {
public:
    static constexpr float kFadeTime = 0.9f;
    std::string description;
    void OnEnter() override;
    std::string GetSummary() const override { return {}; }
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};

class QL_FadeOutCommand : public engine::narrative::Command {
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
