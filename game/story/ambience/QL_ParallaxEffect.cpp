/*
 * Each late update sets the layer's x from its recorded start and the camera's present x, rather
 * than adding steps, so no error builds up over time.
 */
#include "game/story/ambience/QL_ParallaxEffect.h"

#include "engine/core/Camera.h"
#include "game/story/stage/QL_StageLinks.h"

void QL_ParallaxEffect::OnEnable() {
    // The start is recorded once; taken again on a later enable, it would include the shift
    // already applied.
    if (started_) return;
    started_ = true;
    startpos = transform().position().x;
    if (!camObject)
        if (engine::Camera* c = engine::Camera::main()) camObject = c->gameObject();
}

void QL_ParallaxEffect::LateUpdate() {
    engine::Vector3 p = transform().position();
    QL_StageLinks* link = QL_StageLinks::current;
    bool panelShown = link && link->HasComicPanelManager() && link->comicPanelActive() && !link->comicPanelClosing();
    // With a start of 2, a factor of 0.5 and the camera at x 4, the layer stands at 4 * 0.5 + 2 =
    // 4. A panel that is closing already lets the layer follow again.
    p.x = panelShown || !camObject || !camObject->IsAlive()
              ? startpos
              : camObject->transform().position().x * paralaxEffect + startpos;
    transform().SetPosition(p);
}
