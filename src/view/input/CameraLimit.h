#pragma once
#include <vector>

#include "types/DepartmentType.h"
#include "platform/Math.h"

namespace Management {

// A rectangle on the ground that holds the camera's target while the listed departments are
// the newest unlocked. A is the corner with the largest x and z, B the one with the smallest.
struct CameraLimit {
    std::vector<Hospital::DepartmentType> limitByDepartmentArr;
    Engine::Vector3 cameraLimitA;
    Engine::Vector3 cameraLimitB;

    const std::vector<Hospital::DepartmentType>& LimitByDepartmentArr() const {
        return limitByDepartmentArr;
    }
    const Engine::Vector3& CameraLimitA() const { return cameraLimitA; }
    const Engine::Vector3& CameraLimitB() const { return cameraLimitB; }
};

}  // namespace Management
