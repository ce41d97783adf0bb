// Named fields that a game's object kinds declare, so room set-ups, scripts and reports can reach
// them by name without knowing the kinds.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/types.h"

namespace engine {

// A reference to another instance that reads as none once that instance is gone.
struct InstanceRef {
    InstanceId id = kNoInstance;
    explicit operator bool() const { return id != kNoInstance; }
    friend bool operator==(const InstanceRef&, const InstanceRef&) = default;
};

struct Field {
    std::string_view name;
    std::variant<double*, std::string*, InstanceRef*> target;
};

class FieldList {
public:
    void add(std::string_view name, double& v) { fields_.push_back({name, &v}); }
    void add(std::string_view name, std::string& v) { fields_.push_back({name, &v}); }
    void add(std::string_view name, InstanceRef& v) { fields_.push_back({name, &v}); }
    const std::vector<Field>& all() const { return fields_; }
    const Field* find(std::string_view name) const {
        for (const auto& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }

private:
    std::vector<Field> fields_;
};

}  // namespace engine
