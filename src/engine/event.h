// An ordered list of subscribers, each of which lasts as long as its component.
#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"

namespace pier {

template <class... Arguments>
class Event {
public:
    void subscribe(Component& owner, std::function<void(Arguments...)> call) {
        subscribers_.push_back({owner, std::move(call)});
    }
    template <class T>
    void subscribe(T* owner, void (T::*method)(Arguments...)) {
        subscribe(*owner, [=](Arguments... arguments) { (owner->*method)(arguments...); });
    }

    // Those who subscribe while the event is being raised hear it the next time.
    void raise(Arguments... arguments) const {
        for (const Subscriber& subscriber : std::vector(subscribers_)) {
            if (subscriber.owner) subscriber.call(arguments...);
        }
    }

private:
    struct Subscriber {
        Handle<Component> owner;
        std::function<void(Arguments...)> call;
    };
    std::vector<Subscriber> subscribers_;
};

}  // namespace pier
