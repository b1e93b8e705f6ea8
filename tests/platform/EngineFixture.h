/*
 * Puts the process-wide world, random generator and wall clock into a known state before each
 * test, then empties the world and returns the clock to the system afterwards.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/World.h"

// Fresh engine world per test, stepped with fixed frames.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Random::InitState(1234);
        Engine::WallClock::SetManual(Engine::WallClock::FromCivil(2026, 1, 1, 12));
        scene = Engine::World::Get().CreateScene("Test", 0);
    }
    void TearDown() override {
        Engine::World::Get().Reset();
        Engine::WallClock::UseSystem();
    }
    void Step(int frames = 1, int64_t micros = kFrame) {
        for (int i = 0; i < frames; ++i) Engine::World::Get().Step(micros);
    }
    // Stops at the first frame on or past the end, so the span is rounded up: one second takes 60
    // frames of 16667 us, 1000020 us in all.
    void StepSeconds(double s, int64_t micros = kFrame) {
        int64_t end = Engine::Time::TimeMicros() + Engine::Time::SecondsToMicros(s);
        while (Engine::Time::TimeMicros() < end) Engine::World::Get().Step(micros);
    }
    static constexpr int64_t kFrame = 16667;
    Engine::Scene* scene = nullptr;
};
