-- wrk script for halvane-service: world-table reads and submissions mixed,
-- READS_PER_SUBMIT reads to one submission, as the game sends them.
-- Each reply is checked: a read answers records ("$...*"), a submission its
-- place ("$" and digits); anything else counts as failed.

local reads_per_submit = tonumber(os.getenv("READS_PER_SUBMIT") or "10")
local path = os.getenv("WORLD_TABLE_PATH") or "/vyx/worldtable.php"
local submit_gid = os.getenv("SUBMIT_GID") or "5757"
local headers = {
  ["User-Agent"] = "VyxSpecAccess",
  ["Content-Type"] = "application/x-www-form-urlencoded",
}
local read_request = wrk.format("POST", path, headers, "gid=57")

local threads = {}
local next_id = 0

function setup(thread)
  next_id = next_id + 1
  thread:set("id", next_id)
  table.insert(threads, thread)
end

function init(args)
  sent = 0
  reads_ok = 0
  submits_ok = 0
  failed = 0
end

function request()
  sent = sent + 1
  if sent % (reads_per_submit + 1) == 0 then
    local n = sent / (reads_per_submit + 1)
    local body = "gid=" .. submit_gid .. "&nick=L" .. id .. "x" .. n .. "&city=Bench&country=1-001&score="
      .. (n % 1000) .. "&R7=M&R8=5.7f&R9=#&R10=#*"
    return wrk.format("POST", path, headers, body)
  end
  return read_request
end

function response(status, headers, body)
  if status ~= 200 then
    failed = failed + 1
  elseif body:find("*", 1, true) then
    reads_ok = reads_ok + 1
  elseif body:match("^%$%d+$") then
    submits_ok = submits_ok + 1
  else
    failed = failed + 1
  end
end

function done(summary, latency, requests)
  local reads, submits, bad = 0, 0, 0
  for _, thread in ipairs(threads) do
    reads = reads + thread:get("reads_ok")
    submits = submits + thread:get("submits_ok")
    bad = bad + thread:get("failed")
  end
  local seconds = summary.duration / 1e6
  local errors = summary.errors
  io.write(string.format("requests %d in %.1f s: %.0f per second\n", summary.requests, seconds, summary.requests / seconds))
  io.write(string.format("reads %d (%.0f per second), submissions %d (%.0f per second)\n",
    reads, reads / seconds, submits, submits / seconds))
  io.write(string.format("latency p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
    latency:percentile(50) / 1000, latency:percentile(99) / 1000, latency.max / 1000))
  io.write(string.format("failed replies %d; socket errors: connect %d, read %d, write %d, timeout %d; non-2xx %d\n",
    bad, errors.connect, errors.read, errors.write, errors.timeout, summary.errors.status))
  io.write(string.format("acknowledged submissions %d\n", submits))
end
