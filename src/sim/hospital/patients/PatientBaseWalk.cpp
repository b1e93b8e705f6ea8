// A patient's walking (tweens along points, timed by the walk speed and its mega upgrade), its
// animation and its looks (mood colour and expression).
#include "sim/hospital/patients/PatientBase.h"

#include <algorithm>

#include "data/PatientTypeScriptable.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/Visual.h"
#include "sim/hospital/EntityAnimator.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/patients/PatientExpressionBox.h"
#include "sim/ports/GameContext.h"
#include "sim/ports/MegaUpgradeValues.h"
#include "types/MegaUpgradeTypes.h"

namespace Management::Patient {

using Engine::Vector3;

namespace {

// Drops the height difference so the patient turns only about the vertical axis and stays upright
// when the target lies higher or lower. A target horizontally closer than about 0.0001 units (1e-8
// squared) gives no usable direction, so the rotation stays as it was.
void FaceTowards(Engine::Transform& t, const Vector3& point) {
    Vector3 dir = point - t.position();
    dir.y = 0;
    if (dir.SqrMagnitude() > 1e-8f) t.SetRotation(Engine::Quaternion::LookRotation(dir));
}

}  // namespace

// ---- walking ----

float PatientBase::MoveTimeWithUpgrade(float patientWalkTime, int level, float value) {
    if (level <= 0) return patientWalkTime;
    // The value is hundredths of a second per unit, taken off once per level: 0.35 with value 5 at
    // level 2 gives 0.35 - 0.05 * 2 = 0.25. At level 6 the result would be 0.05, so the floor of
    // 0.1 applies and the time never reaches zero or below.
    return std::max(0.1f, patientWalkTime - value / 100.f * static_cast<float>(level));
}

float PatientBase::GetMoveTime() const {
    const auto* data = refHospitalManager ? refHospitalManager->PatientScriptable() : nullptr;
    const float walk = data ? data->PatientWalkTime() : 0.35f;
    // The upgrade is read through refStateController, so outside play the plain walk time is
    // returned before touching it.
    if (!InPlay()) return walk;
    using ::Management::Scriptable::MegaUpgradeTypes;
    const int level = refStateController->MegaUpgrades()->GetMegaUpgradeLevelByType(MegaUpgradeTypes::COMPULSIVE_PATIENTS);
    const auto value = refStateController->MegaUpgrades()->MegaUpgradeValue(MegaUpgradeTypes::COMPULSIVE_PATIENTS);
    return value ? MoveTimeWithUpgrade(walk, level, *value) : walk;
}

void PatientBase::MoveTowards(const Vector3& point, std::function<void()> callback) {
    // Ends the walk in progress, so two tweens never move the same patient at once.
    moveTween.Kill();
    SetAnimationIndex(INT_ANIM_VAL_WALK);
    const float duration = GetMoveTime() * Vector3::Distance(transform().position(), point);
    FaceTowards(transform(), point);
    moveTween = Engine::Tween::Move(gameObject(), point, duration)
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete([this, cb = std::move(callback)] {
                        // Idle comes before the callback because the callback may start the next
                        // walk; the other way round, that walk would show the idle animation.
                        PlayIdleAnimation();
                        if (cb) cb();
                    });
}

void PatientBase::MoveTowards(Points points, std::function<void()> callback) {
    moveTween.Kill();
    SetAnimationIndex(INT_ANIM_VAL_WALK);
    // The leg from the current position to the first point counts too: 3 units to it and 4 more to
    // the second make 7, which at 0.35 per unit takes 2.45 seconds.
    float length = 0;
    Vector3 from = transform().position();
    for (const Vector3& p : points) {
        length += Vector3::Distance(from, p);
        from = p;
    }
    if (!points.empty()) FaceTowards(transform(), points.front());
    moveTween = Engine::Tween::MovePath(gameObject(), std::move(points), GetMoveTime() * length)
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete([this, cb = std::move(callback)] {
                        PlayIdleAnimation();
                        if (cb) cb();
                    });
}

void PatientBase::PlayIdleAnimation() {
    if (!animator) return;
    animator->SetInteger(STR_ANIM_PARAM_SICK_BEHAVE, 0);
    animator->SetInteger(STR_ANIM_ANIMATION_INDEX, INT_ANIM_VAL_IDLE);
}

void PatientBase::SetAnimationIndex(int value) {
    if (animator) animator->SetInteger(STR_ANIM_ANIMATION_INDEX, value);
}


// ---- looks ----

void PatientBase::ChangeMoodState(MoodState mood) {
    // Stored before the data check, so GetMoodState is right even when there is no patient data to
    // take a colour or expression from.
    moodState = mood;
    const auto* data = refHospitalManager ? refHospitalManager->PatientScriptable() : nullptr;
    if (!data) return;
    if (auto color = data->GetMoodColor(mood))
        if (auto* v = GetComponent<Engine::Visual>()) v->color = *color;
    if (auto sprite = data->GetExpressionSprite(mood); sprite && patinetExpression)
        patinetExpression->ShowExpression(*sprite, 2, nullptr);
}

}  // namespace Management::Patient
