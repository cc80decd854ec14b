#pragma once

// The environment the user started the program with, for the processes the program starts
// (the web browser), whichever way the toolkit starts them: the program and its toolkit set
// variables of their own as they start (GTK_OVERLAY_SCROLLING, G_FILENAME_ENCODING), which
// are not the user's.

// Keeps this process's environment, as it is now, as the user's; called first in the
// program's main, once the launcher's settings are taken out. The startup-notification id of
// the program's own start is left out: the toolkit takes it and removes it, so that no process
// the program starts answers the program's start-up notice.
void KeepUsersEnvironment();

// While it lives, this process's environment is the user's as kept (its own when none was
// kept), so that a process started meanwhile inherits it. For a short call on the thread that
// starts a process; a variable set meanwhile is lost.
class UsersEnvironment
{
public:
    UsersEnvironment();
    ~UsersEnvironment();
    UsersEnvironment(const UsersEnvironment&) = delete;
    UsersEnvironment& operator=(const UsersEnvironment&) = delete;

private:
    char** mp_own;
};
