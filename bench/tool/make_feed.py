#!/usr/bin/env python3
"""Writes a GTFS-JP feed shaped like an operator's into a folder: every stop its own fare zone
with a fare_rules line for every origin and destination of each route, both directions as
direction_id, pickup_type 3 at the first stop, half-width digits in some names and readings in
translations.txt.

    make_feed.py DIR ROUTES STOPS_PER_ROUTE TRIPS_PER_ROUTE STOP_POOL
"""
import os
import sys

out, routes, per_route, trips, pool = sys.argv[1], *map(int, sys.argv[2:6])
os.makedirs(out, exist_ok=True)
kana = "あいうえおかきくけこさしすせそたちつてとなにぬねの"


def stop_of(r, k):
    return (r * (pool // routes) + k) % pool


def write(name, header, rows):
    with open(os.path.join(out, name), "w", encoding="utf-8", newline="") as f:
        f.write(header + "\r\n")
        for row in rows:
            f.write(row + "\r\n")


write("agency.txt", "agency_id,agency_name,agency_url,agency_timezone",
      ["A1,見本交通,https://example.jp/,Asia/Tokyo"])
write("routes.txt", "route_id,agency_id,route_short_name,route_long_name,route_type",
      (f"R{r:03d},A1,{'' if r % 3 else 'オレンジ' if r % 2 else ''},"
       f"駅前～{kana[r % 25]}丁目線,3" for r in range(routes)))
write("stops.txt", "stop_id,stop_name,stop_lat,stop_lon,zone_id",
      (f"S{s:05d},{kana[s % 25]}{kana[(s // 25) % 25]}町{s % 9 + 1}丁目,35.{s:06d},139.{s:06d},"
       f"Z{s:05d}" for s in range(pool)))
write("trips.txt", "route_id,service_id,trip_id,direction_id",
      (f"R{r:03d},WD,T{r:03d}_{t:04d},{t % 2}" for r in range(routes) for t in range(trips)))


def stop_times():
    for r in range(routes):
        for t in range(trips):
            for k in range(per_route):
                s = stop_of(r, k if t % 2 == 0 else per_route - 1 - k)
                minutes = 360 + t * 10 + k * 2
                hh, mm = divmod(minutes, 60)
                time = f"{hh:02d}:{mm:02d}:00"
                yield (f"T{r:03d}_{t:04d},{time},{time},S{s:05d},{k + 1},駅前ゆき,"
                       f"{3 if k == 0 else 0},{1 if k + 1 == per_route else 0}")


write("stop_times.txt",
      "trip_id,arrival_time,departure_time,stop_id,stop_sequence,stop_headsign,pickup_type\t,"
      "drop_off_type",
      stop_times())
prices = range(150, 150 + 10 * per_route, 10)
write("fare_attributes.txt", "fare_id,price,currency_type,payment_method,transfers",
      (f"F{p},{p},JPY,0,0" for p in prices))


def rules():
    for r in range(routes):
        for i in range(per_route):
            for j in range(per_route):
                if i == j:
                    continue
                # Fares step every four stops boarded, so that runs of boarding stops share a stage.
                p = 150 + 10 * abs(j - (i // 4) * 4)
                yield f"F{p},R{r:03d},Z{stop_of(r, i):05d},Z{stop_of(r, j):05d}"


write("fare_rules.txt", "fare_id,route_id,origin_id,destination_id", rules())
write("translations.txt", "trans_id,lang,translation",
      (f"{kana[s % 25]}{kana[(s // 25) % 25]}町{s % 9 + 1}丁目,ja-Hrkt,"
       f"{kana[s % 25]}{kana[(s // 25) % 25]}まち" for s in range(pool)))
