#pragma once
// The yardstick for the game's frame benchmarks: the same per-entity maths the game does in a
// frame, written as one plain loop over contiguous arrays, with no scene objects, routines,
// tweens or component lookups. The game's frame is measured as a multiple of this.
//
// Per frame:
// - every patient walks a path of straight segments at a constant speed (as a walk tween does:
//   progress, the segment it is on, a lerp, a turn to face along a new segment), starting a new
//   path when one ends;
// - every doctor and cashier advances its work timer and sets its progress bar's x scale;
// - every car drives as the car mover does: forward along its facing, turned towards the next
//   point with a look rotation and a slerp, passing a point within the corner distance.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "data/CarMoverDataContainer.h"

class TightLoop {
  public:
    static constexpr int kPathPoints = 6;
    static constexpr float kWalkSecondsPerUnit = 0.35f;
    static constexpr float kWorkSeconds = 10.f;

    TightLoop(int patients, int workers, int cars, const Management::Car::CarMoverDataContainer& tuning)
        : tuning_(tuning) {
        walkers_.resize(static_cast<size_t>(patients));
        points_.resize(walkers_.size() * kPathPoints);
        stops_.resize(points_.size());
        for (size_t i = 0; i < walkers_.size(); ++i) {
            Walker& w = walkers_[i];
            w.first = static_cast<uint32_t>(i * kPathPoints);
            const float x = static_cast<float>(i % 40) * 2.f, z = static_cast<float>(i / 40) * 2.f;
            for (int p = 0; p < kPathPoints; ++p)
                points_[w.first + p] = {x + (p % 2) * 3.f, 0, z + p * 2.5f};
            Measure(w);
            w.elapsed = static_cast<int64_t>(i * 7919 % 5'000'000);  // spread over the walk
        }
        work_.resize(static_cast<size_t>(workers));
        for (size_t i = 0; i < work_.size(); ++i)
            work_[i].elapsed = static_cast<int64_t>(i * 104729 % 10'000'000);
        cars_.resize(static_cast<size_t>(cars));
        for (size_t i = 0; i < cars_.size(); ++i) {
            cars_[i].pos = Road(i % kRoadPoints) + Engine::Vector3{0, 0, -0.5f * (i / kRoadPoints)};
            cars_[i].next = static_cast<int>((i + 1) % kRoadPoints);
        }
    }

    void Frame(int64_t frameMicros) {
        const float dt = static_cast<float>(frameMicros) * 1e-6f;
        for (Walker& w : walkers_) Walk(w, frameMicros);
        for (Work& k : work_) {
            k.elapsed += frameMicros;
            if (k.elapsed > static_cast<int64_t>(kWorkSeconds * 1e6f)) k.elapsed = 0;
            k.scaleX = Engine::Clamp01(static_cast<float>(k.elapsed / 1e6 / kWorkSeconds));
            k.visible = true;
        }
        for (Car& c : cars_) Drive(c, dt);
    }

    // Folds every result into one number, so none of the work can be dropped.
    float Checksum() const {
        float s = 0;
        for (const Walker& w : walkers_) s += w.pos.x + w.rot.y;
        for (const Work& k : work_) s += k.scaleX;
        for (const Car& c : cars_) s += c.pos.z + c.rot.w;
        return s;
    }

  private:
    struct Walker {
        uint32_t first = 0;  // its path in points_ / stops_
        uint32_t seg = 1;
        uint32_t faced = 0;
        int64_t elapsed = 0, duration = 1;
        Engine::Vector3 pos;
        Engine::Quaternion rot;
    };
    struct Work {
        int64_t elapsed = 0;
        float scaleX = 0;
        bool visible = false;
    };
    struct Car {
        Engine::Vector3 pos;
        Engine::Quaternion rot;
        int next = 0;
    };
    static constexpr int kRoadPoints = 8;

    static Engine::Vector3 Road(size_t i) {
        static const Engine::Vector3 loop[kRoadPoints] = {{0, 0, 0},   {20, 0, 0},  {30, 0, 10},
                                                          {30, 0, 30}, {20, 0, 40}, {0, 0, 40},
                                                          {-10, 0, 30}, {-10, 0, 10}};
        return loop[i];
    }

    void Measure(Walker& w) {
        float* stops = &stops_[w.first];
        const Engine::Vector3* pts = &points_[w.first];
        stops[0] = 0;
        for (int p = 1; p < kPathPoints; ++p)
            stops[p] = stops[p - 1] + Engine::Vector3::Distance(pts[p - 1], pts[p]);
        w.duration = static_cast<int64_t>(stops[kPathPoints - 1] * kWalkSecondsPerUnit * 1e6f);
        w.seg = 1;
        w.faced = 0;
    }

    void Walk(Walker& w, int64_t frameMicros) {
        w.elapsed += frameMicros;
        Engine::Vector3* pts = &points_[w.first];
        const float* stops = &stops_[w.first];
        if (w.elapsed >= w.duration) {
            // Arrived: walk the same way back.
            w.pos = pts[kPathPoints - 1];
            for (int a = 0, b = kPathPoints - 1; a < b; ++a, --b) std::swap(pts[a], pts[b]);
            Measure(w);
            w.elapsed = 0;
            return;
        }
        const float want =
            stops[kPathPoints - 1] * static_cast<float>(static_cast<double>(w.elapsed) / w.duration);
        while (w.seg + 1 < kPathPoints && stops[w.seg] < want) ++w.seg;
        const Engine::Vector3& a = pts[w.seg - 1];
        const Engine::Vector3& b = pts[w.seg];
        const float len = stops[w.seg] - stops[w.seg - 1];
        const float f = len > 1e-6f ? Engine::Clamp01((want - stops[w.seg - 1]) / len) : 1.f;
        w.pos = Engine::Vector3::Lerp(a, b, f);
        if (w.seg == w.faced) return;
        Engine::Vector3 dir = b - a;
        dir.y = 0;
        if (dir.SqrMagnitude() > 1e-8f) w.rot = Engine::Quaternion::LookRotation(dir);
        w.faced = w.seg;
    }

    void Drive(Car& c, float dt) {
        const Engine::Vector3 target = Road(static_cast<size_t>(c.next));
        c.pos += (c.rot * Engine::Vector3::Forward()) * (dt * tuning_.moveSpeed);
        c.rot = Engine::Quaternion::Slerp(c.rot, Engine::Quaternion::LookRotation(target - c.pos),
                                          dt * tuning_.turnSpeed);
        if (Engine::Vector3::Distance(c.pos, target) < tuning_.cornorDistanceCheck)
            c.next = (c.next + 1) % kRoadPoints;
    }

    Management::Car::CarMoverDataContainer tuning_;
    std::vector<Walker> walkers_;
    std::vector<Engine::Vector3> points_;
    std::vector<float> stops_;
    std::vector<Work> work_;
    std::vector<Car> cars_;
};
