/*
 * Keeps a mutex-guarded queue of functions that any thread may fill and that Drain runs in the
 * order posted.
 */
#include "platform/MainThread.h"

#include <mutex>
#include <vector>

namespace Engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(fn));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        // Swapped out so the functions run unlocked: one that calls Post does not deadlock, and
        // what it posts waits for the next Drain.
        batch.swap(g_queue);
    }
    for (auto& fn : batch) fn();
}

size_t MainThread::Pending() {
    std::lock_guard lock(g_mutex);
    return g_queue.size();
}

void MainThread::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

}  // namespace Engine
