// Why this exists: the window and the radio worker hand data to each other
// only through Qt (queued and blocking-queued calls, queued signals), and Qt
// is not built with ThreadSanitizer, so the sanitizer cannot see that the
// hand-off orders the two threads' accesses and reports each as a race. These
// calls tell it about the hand-offs this program relies on, at the address of
// what is handed over: released on the thread that made it, acquired on the
// thread that takes it. In every other build they are nothing.
#pragma once

#include <QObject>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define TQ_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TQ_THREAD_SANITIZER 1
#endif
#endif

#ifdef TQ_THREAD_SANITIZER
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

namespace tq::ui {

// What this thread did so far is seen by the thread that next acquires key.
inline void HandOffRelease(const void* key) {
#ifdef TQ_THREAD_SANITIZER
    __tsan_release(const_cast<void*>(key));
#else
    (void)key;
#endif
}

// This thread sees what was done before each release of key.
inline void HandOffAcquire(const void* key) {
#ifdef TQ_THREAD_SANITIZER
    __tsan_acquire(const_cast<void*>(key));
#else
    (void)key;
#endif
}

// A value Qt copies to another thread (the argument of a queued signal): Qt
// makes the copy after the signal is sent, so each copy is released where it
// is made and acquired where it is read.
template <typename T> class HandedOver {
public:
    HandedOver() { HandOffRelease(this); }
    explicit HandedOver(T value) : value_(std::move(value)) { HandOffRelease(this); }
    HandedOver(const HandedOver& other) : value_(other.Get()) { HandOffRelease(this); }
    HandedOver& operator=(const HandedOver& other) {
        HandOffAcquire(this);
        value_ = other.Get();
        HandOffRelease(this);
        return *this;
    }
    ~HandedOver() { HandOffAcquire(this); }

    const T& Get() const {
        HandOffAcquire(this);
        return value_;
    }

private:
    T value_;
};

// A function Qt runs on another thread (QMetaObject::invokeMethod): Qt moves
// it into place after the call is given, so each move is released; the run
// releases key, which a caller that waited for it acquires (see CallOn).
template <typename F> class HandedCall {
public:
    HandedCall(const void* key, F function) : key_(key), function_(std::move(function)) {
        HandOffRelease(this);
    }
    HandedCall(HandedCall&& other) noexcept
        : key_(other.key_), function_(std::move(other.function_)) {
        HandOffRelease(this);
    }
    HandedCall(const HandedCall&) = delete;
    HandedCall& operator=(const HandedCall&) = delete;
    HandedCall& operator=(HandedCall&&) = delete;
    ~HandedCall() { HandOffAcquire(this); }

    void operator()() {
        HandOffAcquire(this);
        const void* key = key_;
        function_();
        HandOffRelease(this);
        HandOffRelease(key);
    }

private:
    const void* key_;
    F function_;
};

// QMetaObject::invokeMethod(receiver, function, type) with the hand-off told:
// after a blocking call the caller sees all that function did.
template <typename F> void CallOn(QObject* receiver, F function, Qt::ConnectionType type) {
    QMetaObject::invokeMethod(receiver, HandedCall<F>(receiver, std::move(function)), type);
    if (type == Qt::BlockingQueuedConnection) {
        HandOffAcquire(receiver);
    }
}

} // namespace tq::ui
