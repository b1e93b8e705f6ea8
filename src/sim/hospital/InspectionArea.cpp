/*
 * Reads an area's kind and rectangle from scene data; a missing or wrongly typed entry leaves the
 * current value in place.
 */
#include "sim/hospital/InspectionArea.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace Management::Hospital {

void InspectionArea::LoadFields(const nlohmann::json& f) {
    if (auto it = f.find("areaPoint"); it != f.end() && it->is_string()) {
        // An unknown name leaves the kind as it was, IN_FRONT_GATE_HOSPITAL by default.
        if (auto p = Engine::EnumParse<InspectionAreaPoint>(it->get<std::string>()))
            areaPoint = *p;
        else
            Engine::Log::Error("Game Error!! Unknown inspection area point: " +
                               it->get<std::string>());
    }
    if (auto it = f.find("inspectionBase"); it != f.end() && it->is_object())
        inspectionBase.LoadFields(*it);
}

}  // namespace Management::Hospital
