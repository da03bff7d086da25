#pragma once
// The calendar screen of the title and of the story scene: the month grid of day cells with the
// weekday heading, the selected-day panel with the day's cast, the last-played panel with its
// continue button, the back button and the black cover the screen fades through.
namespace engine {
class GameObject;
}
class QL_SaveMenuManager;

namespace scenes {
// Builds the calendar (hidden) on `canvas`; `forTitle` hands its closing and going back to the
// title menu.
QL_SaveMenuManager* BuildCalendar(engine::GameObject* canvas, bool forTitle);
}  // namespace scenes
