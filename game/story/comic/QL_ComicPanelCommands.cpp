/*
 * ReadParameters fills a command's fields and OnEnter acts on them through the scene's
 * QL_ComicPanelManager. Opening remembers the current balloon, activates the page root and builds
 * the layout; closing plays the layout's animation first and takes the page down in its callback.
 * Each path through OnEnter leads to one Continue(), either at once or from the animation's
 * callback, so the story waits for the page to finish moving.
 */
#include "game/story/comic/QL_ComicPanelCommands.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/narrative/CommandFactory.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/story/comic/QL_ComicPanelManager.h"

namespace {
// These objects are never used by name: their constructors do the registering during static
// initialisation, so they must stay.
engine::narrative::RegisterCommand<QL_ComicPanelCommand> regComic("QL_ComicPanelCommand");
engine::narrative::RegisterCommand<QL_ComicPanelAnimationCommand> regComicZoom("QL_ComicPanelAnimationCommand");
}  // namespace

// Linear search in which the first record with the id wins. An empty id and an unknown one both
// give null, so a caller that must tell them apart tests the id first.
std::shared_ptr<QL_ScriptableObjectComicLayout> QL_ComicPanelCommand::FindLayout(const std::string& id) {
    if (id.empty()) return nullptr;
    // The layouts are content records nothing else keeps: those of the shipped library.
    for (const auto& layout : QL_ShippedContent().comicLayouts)
        if (layout && layout->comicPanelID == id) return layout;
    return nullptr;
}

void QL_ComicPanelCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    description = args.String("description");
    setactiveComicPanel = args.Bool("setactiveComicPanel", true);
    // The flag is read first because it decides whether an id is required: a closing command may
    // leave it out, but one it does give is still looked up.
    const std::string id = setactiveComicPanel ? args.RequireString("comicLayout") : args.String("comicLayout");
    if (!id.empty()) {
        scriptableObjectComicLayout = FindLayout(id);
        if (!scriptableObjectComicLayout) args.Error("no comic layout named '" + id + "'");
    }
}

std::string QL_ComicPanelCommand::GetSummary() const {
    if (!setactiveComicPanel) return "Deactive Comic Panel";
    return scriptableObjectComicLayout ? scriptableObjectComicLayout->comicPanelID : description;
}

// Opening and closing are asynchronous: after the animation starts, the command stays current
// until the callback calls Continue().
void QL_ComicPanelCommand::OnEnter() {
    QL_ComicPanelManager* manager = QL_ComicPanelManager::Instance();
    if (!manager) {
        engine::Log::Error("comic page: the scene has no comic panel manager");
        Continue();
        return;
    }
    if (!setactiveComicPanel) {
        QL_ComicPanelLayoutUI* layout = manager->currentComicLayout.get();
        // A page already closed keeps its layout, hidden with the page root: a routine started on
        // it would never run, so a second close continues at once as one without a layout does.
        if (!layout || !layout->gameObject()->activeInHierarchy()) {
            Continue();
            return;
        }
        manager->closingProcess = true;
        // The manager may be destroyed while the animation runs, so the callback asks the Ref
        // again. If it is gone the clean-up is skipped, but Continue() still runs.
        engine::Ref<QL_ComicPanelManager> owner(manager);
        layout->CloseAnimation([this, owner] {
            if (QL_ComicPanelManager* m = owner.get()) {
                m->closingProcess = false;
                m->DeactiveAllCmaeraRender();
                m->SetActiveComicPanel(false);
                if (auto* before = m->sayDialogBeforePage.get())
                    engine::narrative::SayDialog::SetActiveSayDialog(before);
            }
            Continue();
        });
        return;
    }
    // A second page opened over the first keeps the balloon from before the first.
    if (!manager->comicPanelActive)
        manager->sayDialogBeforePage = engine::Ref<engine::narrative::SayDialog>(engine::narrative::SayDialog::GetSayDialog());
    // Must follow the test above, which needs the state from before this page.
    manager->SetActiveComicPanel(true);
    QL_ComicPanelLayoutUI* layout = manager->InstantiateComicPanelLayout(scriptableObjectComicLayout.get());
    if (!layout) {
        // Left active, every later line would look for the page's balloon and find none.
        engine::Log::Error("comic page: no template for layout '" +
                           (scriptableObjectComicLayout ? scriptableObjectComicLayout->comicPanelID : std::string()) + "'");
        manager->SetActiveComicPanel(false);
        Continue();
        return;
    }
    layout->OpenAnimation([this] { Continue(); });
}

void QL_ComicPanelAnimationCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    description = args.String("description");
    zoomAnimationTime = args.Float("zoomAnimationTime", 0.6f);
    // Zero passes; -0.1 is reported.
    if (zoomAnimationTime < 0) args.Error("parameter 'zoomAnimationTime' must not be negative");
    const std::string ease = args.String("zoomEasing", "InOutBack");
    if (!engine::tween::ParseEase(ease, zoomEasing)) args.Error("unknown easing '" + ease + "'");
}

std::string QL_ComicPanelAnimationCommand::GetSummary() const {
    std::ostringstream s;
    s << description << "ZoomTime = " << zoomAnimationTime << " Easing = " << engine::tween::EaseName(zoomEasing);
    return s.str();
}

// Changes only the layout instance that is current now and takes no story time. With no manager or
// no layout it does nothing and the story goes on.
void QL_ComicPanelAnimationCommand::OnEnter() {
    if (QL_ComicPanelManager* manager = QL_ComicPanelManager::Instance())
        if (QL_ComicPanelLayoutUI* layout = manager->currentComicLayout.get()) {
            layout->zoomEasing = zoomEasing;
            layout->zoomAnimationTime = zoomAnimationTime;
        }
    Continue();
}
