// LargeNumber hot paths. Every benchmark walks a pre-generated array of inputs so nothing folds
// to a constant; bench/node/bench_break_infinity.js builds the same inputs (same generator, same
// seed, same counts) for break_infinity.js, and bench/compare_largenumber.sh sets the two side by
// side. Time per operation = 1 / items_per_second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/LargeNumber.h"
#include "base/LargeNumberUtils.h"

namespace {

constexpr size_t kCount = 4096;
// Values shown as text: each one once per pass, so a number-to-text cache (as JavaScript
// engines keep one) cannot answer from what it saw in the pass before.
constexpr size_t kShownCount = size_t{1} << 17;
constexpr uint32_t kSeed = 20240611;

// mulberry32: tiny, and exactly reproducible in JavaScript.
class Mulberry32 {
  public:
    explicit Mulberry32(uint32_t seed) : state_(seed) {}
    double Next() {
        state_ += 0x6D2B79F5u;
        uint32_t t = state_;
        t = (t ^ (t >> 15)) * (t | 1u);
        t = (t + (t ^ (t >> 7)) * (t | 61u)) ^ t;
        return static_cast<double>(t ^ (t >> 14)) / 4294967296.0;
    }
    int64_t Below(double n) { return static_cast<int64_t>(std::floor(Next() * n)); }

  private:
    uint32_t state_;
};

struct Inputs {
    std::vector<LargeNumber> a, b, bases;
    std::vector<int> ints;
    std::vector<double> doubles;
    std::vector<int64_t> powers;
    std::vector<std::string> texts;
    std::vector<LargeNumber> shown;  // kShownCount distinct amounts for the text benchmarks
};

// Cash-like amounts: mantissa in [1, 10), exponent 0..40, one in five negative.
LargeNumber RandomAmount(Mulberry32& r) {
    const double m = 1.0 + 9.0 * r.Next();
    const int64_t e = r.Below(41);
    const bool negative = r.Next() < 0.2;
    return LargeNumber::FromParts(negative ? -m : m, e);
}

// Half of the texts in mantissa/exponent form, half plain decimals with two places.
std::string RandomText(Mulberry32& r) {
    if (r.Next() < 0.5) {
        const std::string digits = std::to_string(100000 + r.Below(900000));
        const int64_t e = r.Below(300);
        return digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(e);
    }
    const int64_t whole = r.Below(1e9);
    const int64_t cents = r.Below(100);
    return std::to_string(whole) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
}

Inputs MakeInputs() {
    Mulberry32 r(kSeed);
    Inputs in;
    for (size_t i = 0; i < kCount; ++i) in.a.push_back(RandomAmount(r));
    for (size_t i = 0; i < kCount; ++i) in.b.push_back(RandomAmount(r));
    for (size_t i = 0; i < kCount; ++i) in.ints.push_back(static_cast<int>(1 + r.Below(1000)));
    for (size_t i = 0; i < kCount; ++i) in.doubles.push_back(0.5 + 2.0 * r.Next());
    // Price multipliers and levels, as the cost formula uses them.
    for (size_t i = 0; i < kCount; ++i) in.bases.push_back(LargeNumber(1.05 + 0.95 * r.Next()));
    for (size_t i = 0; i < kCount; ++i) in.powers.push_back(r.Below(301));
    for (size_t i = 0; i < kCount; ++i) in.texts.push_back(RandomText(r));
    for (size_t i = 0; i < kShownCount; ++i) in.shown.push_back(RandomAmount(r));
    return in;
}

const Inputs& GetInputs() {
    static const Inputs inputs = MakeInputs();
    return inputs;
}

template <class Op>
void OverInputs(benchmark::State& state, Op op, size_t count = kCount) {
    for (auto _ : state) {
        for (size_t i = 0; i < count; ++i) op(i);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(count));
}

void BM_LargeNumber_Add(benchmark::State& state) {
    const Inputs& in = GetInputs();
    const auto* a = in.a.data();
    const auto* b = in.b.data();
    OverInputs(state, [=](size_t i) { benchmark::DoNotOptimize(a[i] + b[i]); });
}

void BM_LargeNumber_Subtract(benchmark::State& state) {
    const Inputs& in = GetInputs();
    const auto* a = in.a.data();
    const auto* b = in.b.data();
    OverInputs(state, [=](size_t i) { benchmark::DoNotOptimize(a[i] - b[i]); });
}

void BM_LargeNumber_Multiply(benchmark::State& state) {
    const Inputs& in = GetInputs();
    const auto* a = in.a.data();
    const auto* b = in.b.data();
    OverInputs(state, [=](size_t i) { benchmark::DoNotOptimize(a[i] * b[i]); });
}

void BM_LargeNumber_MultiplyInt(benchmark::State& state) {
    const Inputs& in = GetInputs();
    const auto* a = in.a.data();
    const auto* ints = in.ints.data();
    OverInputs(state, [=](size_t i) { benchmark::DoNotOptimize(a[i] * ints[i]); });
}

void BM_LargeNumber_MultiplyDouble(benchmark::State& state) {
    const Inputs& in = GetInputs();
    const auto* a = in.a.data();
    const auto* doubles = in.doubles.data();
    OverInputs(state, [=](size_t i) { benchmark::DoNotOptimize(a[i] * doubles[i]); });
}

void BM_LargeNumber_Compare(benchmark::State& state) {
    const Inputs& in = GetInputs();
    const auto* a = in.a.data();
    const auto* b = in.b.data();
    OverInputs(state, [=](size_t i) { benchmark::DoNotOptimize(a[i] < b[i]); });
}

void BM_LargeNumber_PowInt(benchmark::State& state) {
    const Inputs& in = GetInputs();
    const auto* bases = in.bases.data();
    const auto* powers = in.powers.data();
    OverInputs(state, [=](size_t i) { benchmark::DoNotOptimize(bases[i].Pow(powers[i])); });
}

void BM_LargeNumber_ToString(benchmark::State& state) {
    const Inputs& in = GetInputs();
    const auto* a = in.shown.data();
    OverInputs(state, [=](size_t i) { benchmark::DoNotOptimize(a[i].ToString()); }, kShownCount);
}

void BM_LargeNumber_Parse(benchmark::State& state) {
    const Inputs& in = GetInputs();
    const auto* texts = in.texts.data();
    OverInputs(state, [=](size_t i) { benchmark::DoNotOptimize(LargeNumber::Parse(texts[i])); });
}

void BM_LargeNumber_ToMesureString(benchmark::State& state) {
    const Inputs& in = GetInputs();
    const auto* a = in.shown.data();
    OverInputs(
        state,
        [=](size_t i) {
            benchmark::DoNotOptimize(Management::LargeNumberUtils::ToMesureString(a[i], true));
        },
        kShownCount);
}

BENCHMARK(BM_LargeNumber_Add);
BENCHMARK(BM_LargeNumber_Subtract);
BENCHMARK(BM_LargeNumber_Multiply);
BENCHMARK(BM_LargeNumber_MultiplyInt);
BENCHMARK(BM_LargeNumber_MultiplyDouble);
BENCHMARK(BM_LargeNumber_Compare);
BENCHMARK(BM_LargeNumber_PowInt);
BENCHMARK(BM_LargeNumber_ToString);
BENCHMARK(BM_LargeNumber_Parse);
BENCHMARK(BM_LargeNumber_ToMesureString);

}  // namespace

BENCHMARK_MAIN();
