// What the game may ask of the device it runs on.
#pragma once

#include <string_view>

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;
    virtual bool isIos() const = 0;
    virtual double displayWidth() const = 0;
    virtual double displayHeight() const = 0;
    virtual void debugLog(std::string_view line) = 0;
};

}  // namespace engine
