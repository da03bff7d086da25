#pragma once
// Recognises a circle drawn with the mouse (or one finger on a touch screen): a long stroke whose
// segments never turn back and that ends near where it began.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

class CircleGesture : public engine::Behaviour {
public:
    // A stroke keeps at most this many points: a button held for minutes grows nothing.
    static constexpr size_t MAX_POINTS = 1024;

    int numOfCirclesToShow = 1;
    bool useTouch = false;  // the desktop builds read the mouse
    std::vector<engine::Vector2> gestureDetector;
    engine::Vector2 gestureSum;
    float gestureLength = 0;
    int gestureCount = 0;

    // True on the frame a circle completes; called once a frame.
    bool isGestureDone();

private:
    void Sample();
    void Append(engine::Vector2 p, float minDistance);
    void Restart();
};
