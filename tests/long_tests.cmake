# The plays of a new player's first half hour and first hour run for minutes under the sanitizers, longer on a busy
# machine; they get more time than the suite's other tests, and start first so that the rest runs beside them.
set_tests_properties(
  FirstHalfHour.ANewPlayerReachesHomeLevelTenByGesturesAlone
  SixtyMinutes.ANewPlayersFirstHourReachesEveryModeByGesturesAlone
  PROPERTIES TIMEOUT 3600 COST 10000)
