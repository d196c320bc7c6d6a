/*
 * Keeps a text record of the running stress stream and its current step in fixed static buffers,
 * and prints that record to standard error from a signal handler when the process aborts, faults
 * or the watchdog alarm fires. install() must run first. stream() fills the record when a stream
 * starts and resets the step. step() overwrites the step before each action. armWatchdog and
 * disarmWatchdog bracket a step with alarm(). Under a sanitizer only SIGABRT and SIGALRM are
 * caught, and abort_on_error makes the sanitizer's report end in SIGABRT so that the record still
 * prints.
 */
#include "stress/CrashReport.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#define QUORVEL_STRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define QUORVEL_STRESS_SANITIZED 1
#endif
#endif
#ifdef QUORVEL_STRESS_SANITIZED
// A sanitizer's report ends in abort(), where the SIGABRT handler below prints what the
// stream was doing; the sanitizers keep their own handlers for the other signals.
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}
#endif

namespace quorvel::stress {

namespace {

// Fixed buffers: a signal handler may only copy and write them.
char g_stream[512];
// Overwritten before every step; copy() truncates a longer text and always terminates it.
char g_step[1024];

// Uses write() instead of stdio so that it can run inside a signal handler. It loops over short
// writes and stops silently on an error or a zero-length write.
void writeText(const char* text) {
    std::size_t length = std::strlen(text);
    while (length > 0) {
        ssize_t written = ::write(STDERR_FILENO, text, length);
        if (written <= 0) return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

void printRecord() {
    writeText("\nstress: stopped in ");
    writeText(g_stream);
    writeText(", ");
    writeText(g_step);
    writeText("\n");
}

// Writes the hang notice when there is one, then the record. It restores the default action of the
// signal received and raises again, so the process still ends through a signal. A watchdog alarm
// is raised again as SIGABRT.
void onSignal(int signal) {
    if (signal == SIGALRM) writeText("\nstress: a step did not finish (hang)");
    printRecord();
    std::signal(signal, SIG_DFL);
    if (signal == SIGALRM) signal = SIGABRT;
    std::raise(signal);
}

// snprintf with "%s" truncates text longer than the buffer and leaves it null-terminated, so the
// handler's strlen stays inside the buffer.
void copy(char* buffer, std::size_t size, const std::string& text) {
    std::snprintf(buffer, size, "%s", text.c_str());
}

}  // namespace

// Under a sanitizer the fault signals are left to the sanitizer's own handlers.
void CrashReport::install() {
    for (int s : {SIGABRT, SIGALRM}) std::signal(s, onSignal);
#ifndef QUORVEL_STRESS_SANITIZED
    for (int s : {SIGSEGV, SIGFPE, SIGBUS, SIGILL}) std::signal(s, onSignal);
#endif
}

// The whole header, replay command included, is composed here at the start of a stream, because
// the handler can only write text that is already prepared.
void CrashReport::stream(const std::string& className, unsigned long long seed) {
    copy(g_stream, sizeof g_stream,
         "class " + className + ", stream seed " + std::to_string(seed) +
             "\nstress: replay with: " + replayCommand(className, seed) + "\nstress:");
    copy(g_step, sizeof g_step, "before the first step");
}

void CrashReport::step(int index, const std::string& action) {
    copy(g_step, sizeof g_step, "step " + std::to_string(index) + ": " + action);
}

void CrashReport::armWatchdog(unsigned seconds) {
    ::alarm(seconds);
}

void CrashReport::disarmWatchdog() {
    ::alarm(0);
}

std::string CrashReport::replayCommand(const std::string& className, unsigned long long seed) {
    std::string command = "QUORVEL_STRESS_STREAM=" + std::to_string(seed);
    std::error_code fault;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", fault);
    return command + " " + (fault ? std::string("test_stress") : program.string()) +
           " --gtest_filter='*/" + className + "'";
}

}  // namespace quorvel::stress
