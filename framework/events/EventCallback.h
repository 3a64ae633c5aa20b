#pragma once

#include "framework/events/EventArg.h"

namespace Orvane::Framework {

/// An event handler that can be told from others, so that it is bound once and can be unbound.
class EventCallback {
public:
    /// No handler; calling it does nothing.
    EventCallback() = default;

    /// Any callable. It is equal only to its copies, so keep one if it is to be unbound.
    template <std::invocable<const EventArg&> TFunction>
    requires(!std::is_same_v<TFunction, EventCallback>) EventCallback(TFunction rFunction)
        : mHandler(std::make_shared<Function>(std::move(rFunction))) {}

    /// `{this, &Stage::OnCatBought}`: equal to any other of the same method on the same object. An Object is held
    /// weakly and no longer called once it is gone; any other target must outlive its binding, as a singleton does.
    template <class T, class TMethod>
    requires std::is_member_function_pointer_v<TMethod> EventCallback(T* rTarget, TMethod rMethod)
        : mHandler(std::make_shared<Method<T, TMethod>>(rTarget, rMethod)) {}

    void operator()(const EventArg& rArg) const {
        // The handler may unbind itself, which destroys this callback.
        if (const Ptr<const Handler> handler = mHandler)
            handler->Call(rArg);
    }

    bool operator==(const EventCallback& rOther) const {
        return mHandler == rOther.mHandler || (mHandler && mHandler->IsSameAs(rOther.mHandler.get()));
    }

private:
    struct Handler {
        virtual ~Handler() = default;
        virtual void Call(const EventArg& rArg) const = 0;
        virtual bool IsSameAs(const Handler* /*rOther*/) const { return false; }
    };

    struct Function : Handler {
        explicit Function(std::function<void(const EventArg&)> rBody) : Body(std::move(rBody)) {}
        void Call(const EventArg& rArg) const override {
            if (Body)
                Body(rArg);
        }

        std::function<void(const EventArg&)> Body;
    };

    template <class T, class TMethod>
    class Method;

    Ptr<const Handler> mHandler;
};

template <class T, class TMethod>
class EventCallback::Method : public Handler {
public:
    Method(T* rTarget, TMethod rMethod) : mMethod(rMethod) {
        if constexpr (ObjectType<T>)
            mTarget = Ptr<T>(Deref(rTarget).shared_from_this(), rTarget);
        else
            mTarget = rTarget;
    }

    void Call(const EventArg& rArg) const override {
        if (const auto target = Target())
            std::invoke(mMethod, *target, rArg);
    }

    bool IsSameAs(const Handler* rOther) const override {
        const auto* other = dynamic_cast<const Method*>(rOther);
        return other && other->mMethod == mMethod && other->Target() == Target();
    }

private:
    auto Target() const {
        if constexpr (ObjectType<T>)
            return mTarget.lock();
        else
            return mTarget;
    }

    std::conditional_t<ObjectType<T>, std::weak_ptr<T>, T*> mTarget;
    TMethod mMethod;
};

} // namespace Orvane::Framework
