#pragma once

struct StatoSuite;

// The third connection on the host's system database qSYS for the time of one routine: opened
// when it is not open already, and then closed again at the end.
class ConnessioneSistema {
public:
    explicit ConnessioneSistema(StatoSuite& stato);
    ~ConnessioneSistema();
    ConnessioneSistema(const ConnessioneSistema&) = delete;
    ConnessioneSistema& operator=(const ConnessioneSistema&) = delete;

    // false: it could not be opened (the opener has told the user).
    bool aperta() const { return aperta_; }

private:
    StatoSuite& stato_;
    bool aperta_ = false;
    bool apertaQui_ = false;
};
