"""The processor time a running process has used, for the benchmark scripts
beside this file: its process-wide CPU clock (every thread's time, ended
threads' included), read to the nanosecond; /proc/PID/stat counts in 10 ms
units, too coarse for a program idling at half a percent of a core."""
import time

CPUCLOCK_SCHED = 2


def cpu_seconds(pid):
    # The clock id Linux gives another process's CPU clock (what
    # clock_getcpuclockid returns).
    return time.clock_gettime(((~pid) << 3) | CPUCLOCK_SCHED)
