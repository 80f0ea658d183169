#!/usr/bin/env python3
"""Runs many whole passes through ssh at once and reports on them.

Each pass starts the given ssh command, writes the answers of a whole pass
to it, and reads what it prints: a pass is right when that is the golden
transcript. Its first-screen time runs from starting ssh until the first
screen's prompt has come. At most --at-once passes run at the same time.
Prints one line: "right N of M, first screen median X ms, p95 Y ms".

Usage: passes.py COUNT AT_ONCE GOLDEN ANSWERS PROMPT ssh [args...]
"""
import asyncio
import statistics
import sys
import time


async def one_pass(command, answers, golden, prompt, limit):
    async with limit:
        start = time.monotonic()
        process = await asyncio.create_subprocess_exec(
            *command, stdin=asyncio.subprocess.PIPE, stdout=asyncio.subprocess.PIPE,
            stderr=asyncio.subprocess.DEVNULL)
        process.stdin.write(answers)
        await process.stdin.drain()
        process.stdin.close()
        output = b""
        first_screen = None
        try:
            while True:
                chunk = await asyncio.wait_for(process.stdout.read(65536), 60)
                if not chunk:
                    break
                output += chunk
                if first_screen is None and prompt in output:
                    first_screen = time.monotonic() - start
            await asyncio.wait_for(process.wait(), 30)
        except asyncio.TimeoutError:
            process.kill()
            await process.wait()
            return False, first_screen
        return output == golden and process.returncode == 0, first_screen


async def main():
    count, at_once = int(sys.argv[1]), int(sys.argv[2])
    with open(sys.argv[3], "rb") as file:
        golden = file.read()
    answers = sys.argv[4].encode()
    prompt = sys.argv[5].encode()
    command = sys.argv[6:]
    limit = asyncio.Semaphore(at_once)
    results = await asyncio.gather(
        *(one_pass(command, answers, golden, prompt, limit) for _ in range(count)))
    right = sum(1 for ok, _ in results if ok)
    times = sorted(t * 1000 for _, t in results if t is not None)
    median = statistics.median(times) if times else float("nan")
    p95 = times[min(len(times) - 1, int(len(times) * 0.95))] if times else float("nan")
    print(f"right {right} of {count}, first screen median {median:.0f} ms, p95 {p95:.0f} ms")


asyncio.run(main())
