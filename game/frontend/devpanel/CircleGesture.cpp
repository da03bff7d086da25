/*
 * Collects stroke points each time isGestureDone is called and tests whether they form a circle;
 * each circle found clears the points and raises gestureCount, while releasing the mouse or
 * turning back resets both.
 */
#include "game/frontend/devpanel/CircleGesture.h"

#include "engine/input/Input.h"

void CircleGesture::Restart() {
    gestureDetector.clear();
    gestureCount = 0;
}

void CircleGesture::Append(engine::Vector2 p, float minDistance) {
    if (gestureDetector.size() >= MAX_POINTS) return;
    if (gestureDetector.empty() || (p - gestureDetector.back()).Magnitude() > minDistance) gestureDetector.push_back(p);
}

void CircleGesture::Sample() {
    using engine::Input;
    if (useTouch) {
        if (Input::touchCount() != 1) {
            Restart();
            return;
        }
        const auto touch = Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Ended)
            gestureDetector.clear();
        else if (touch.phase == engine::TouchPhase::Moved)
            Append(touch.position, 10);
        return;
    }
    if (Input::GetMouseButtonUp(0))
        Restart();
    else if (Input::GetMouseButton(0))
        Append(Input::mousePosition(), 1);
}

bool CircleGesture::isGestureDone() {
    Sample();
    const int count = static_cast<int>(gestureDetector.size());
    if (count <= 9) return false;
    gestureSum = {};
    gestureLength = 0;
    // previous starts at zero, so the first segment's dot product is 0 and cannot count as a turn
    // back.
    engine::Vector2 previous;
    for (int i = 0; i < count - 2; ++i) {
        const engine::Vector2 d = gestureDetector[i + 1] - gestureDetector[i];
        gestureLength += d.Magnitude();
        gestureSum = gestureSum + d;
        if (d.x * previous.x + d.y * previous.y < 0) {  // turned back by more than a right angle
            Restart();
            return false;
        }
        previous = d;
    }
    // On a 1920 by 1080 screen the limit is 3000 / 4 = 750: the stroke must be longer than 750
    // while its segments add up to a net move under 375.
    const float limit = static_cast<float>((engine::Screen::width() + engine::Screen::height()) / 4);
    if (gestureLength > limit && gestureSum.Magnitude() < limit * 0.5f) {
        gestureDetector.clear();
        ++gestureCount;
        return gestureCount >= numOfCirclesToShow;
    }
    return false;
}
