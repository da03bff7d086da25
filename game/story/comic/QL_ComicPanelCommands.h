#pragma once
// The two comic-page story commands: open or close a page, and tune the open page's zoom.
#include <memory>
#include <string>

#include "engine/narrative/Command.h"
#include "engine/tween/Ease.h"
#include "game/core/records/QL_ScriptableObjectComicLayout.h"

class QL_ComicPanelCommand : public engine::narrative::Command {
public:
    std::string description;
    std::shared_ptr<QL_ScriptableObjectComicLayout> scriptableObjectComicLayout;
    bool setactiveComicPanel = true;

    void OnEnter() override;
    std::string GetSummary() const override;
    void ReadParameters(engine::narrative::CommandArgs& args) override;
    // The layout record of an id (the registry's content, else the content tables).
    static std::shared_ptr<QL_ScriptableObjectComicLayout> FindLayout(const std::string& id);
};

class QL_ComicPanelAnimationCommand : public engine::narrative::Command {
public:
    std::string description;
    float zoomAnimationTime = 0.6f;
    engine::tween::Ease zoomEasing = engine::tween::Ease::InOutBack;

    void OnEnter() override;
    std::string GetSummary() const override;
    void ReadParameters(engine::narrative::CommandArgs& args) override;
};
