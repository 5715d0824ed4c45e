#pragma once

#include "novel/script/Command.h"

namespace novel {

// One of the lines of an "@if ... @elseif ... @else ... @end" block. The parser chains them from the first to the last.
class Branch : public Command {
public:
    enum class Role { If, ElseIf, Else, End };

    Role GetRole() const { return _role; }
    void SetNext(Branch& next) { _next = &next; }

    Task<> ExecuteAsync(CommandContext context) override;
    // A condition that cannot be worked out does not hold.
    void SteerAfterFailure(Playback& playback) override;

protected:
    explicit Branch(Role role) : _role(role) {}
    virtual bool Holds() const { return true; }

private:
    bool IsTaken();
    void Leave(Playback& playback) const;

    Role _role;
    Branch* _next = nullptr;
};

class TestingBranch : public Branch {
public:
    ConditionParameter Test{this, Nameless, Required};

protected:
    using Branch::Branch;
    bool Holds() const override { return Test.Holds(); }
};

class If : public TestingBranch {
public:
    If() : TestingBranch(Role::If) {}
};

class ElseIf : public TestingBranch {
public:
    ElseIf() : TestingBranch(Role::ElseIf) {}
};

class Else : public Branch {
public:
    Else() : Branch(Role::Else) {}
};

class End : public Branch {
public:
    End() : Branch(Role::End) {}
};

}  // namespace novel
