/*
 * Records what a suspended routine waits for and moves control along a chain of routines. A
 * co_await on a wait request fills the RoutineWait that the chain shares, then suspends. Awaiting
 * another routine makes that child the leaf and jumps into it; when it ends, the parent becomes
 * the leaf again and resumes at once.
 */
#include "platform/core/Routine.h"

#include <exception>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept
{
    promise_type& promise = finished.promise();
    if (promise.parent) {
        // The leaf moves back before the parent runs; otherwise the next resume would target the
        // finished child.
        if (promise.wait) promise.wait->leaf = promise.parent;
        return promise.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception()
{
    // Game logic throws nothing; should a routine throw anyway, it ends and says why.
    try {
        // Rethrowing recovers the exception's type. The routine then reaches its final suspend, so
        // a waiting parent continues as after a normal end.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("routine stopped by an exception: ") + error.what());
    } catch (...) {
        Debug::LogError("routine stopped by an exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame)
{
    if (wait) {
        wait->kind = RoutineWait::Kind::Frame;
        wait->frame = Time::frameCount;
    }
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds request)
{
    if (wait) {
        wait->kind = RoutineWait::Kind::GameTime;
        // An absolute deadline: 2 seconds requested at time 12.5 gives 14.5.
        wait->until = Time::time + request.seconds;
    }
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime request)
{
    if (wait) {
        wait->kind = RoutineWait::Kind::RealTime;
        wait->until = Time::unscaledTime + request.seconds;
    }
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil request)
{
    if (wait) {
        wait->kind = RoutineWait::Kind::Condition;
        wait->condition = std::move(request.condition);
    }
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine child)
{
    return ChildAwaiter {std::move(child)};
}

std::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(Handle parent)
{
    // The handle is valid here because await_ready skips the suspend for an empty or finished
    // child.
    promise_type& childPromise = child.handle.promise();
    childPromise.parent = parent;
    childPromise.wait = parent.promise().wait;
    if (childPromise.wait) childPromise.wait->leaf = child.handle;
    // Run the child straight away, as if its body were written inline.
    return child.handle;
}
