#pragma once
// The phone's object tree as the cafe scenes hold it: the sliding phone with its home screen,
// dots, splash and buttons, the four apps with their pages, and the counter newspaper with its
// paper layouts ("NewspaperLayoutA" to "C").
namespace engine {
class GameObject;
}
class QL_SmartPhoneManager;
class QL_NewspaperManager;

namespace scenes {
// `demoMusic`: the demo's single-list music app instead of the full player.
QL_SmartPhoneManager* BuildSmartPhone(engine::GameObject* parent, bool demoMusic = false);
QL_NewspaperManager* BuildNewspaper(engine::GameObject* parent, QL_SmartPhoneManager* phone);
}  // namespace scenes
