<Block>
	<blockName>WhenPlayClicked</blockName>
	<position>(-50.00, 50.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks>
				<Block>
					<blockName>MoveForward</blockName>
					<position>(-20.00, -20.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks />
							<inputs>
								<Input>
									<isOperation>false</isOperation>
									<value>1</value>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
				<Block>
					<blockName>Wait</blockName>
					<position>(-20.00, -90.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks />
							<inputs>
								<Input>
									<isOperation>false</isOperation>
									<value>3</value>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
				<Block>
					<blockName>Wait</blockName>
					<position>(-20.00, -160.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks />
							<inputs>
								<Input>
									<isOperation>false</isOperation>
									<value>4</value>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
				<Block>
					<blockName>RepeatUntil</blockName>
					<position>(-20.00, -230.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks>
								<Block>
									<blockName>RepeatUntil</blockName>
									<position>(10.00, -300.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks>
												<Block>
													<blockName>MoveForward</blockName>
													<position>(40.00, -370.00, 0.00)</position>
													<isVariable>false</isVariable>
													<varName />
													<sections>
														<Section>
															<childBlocks />
															<inputs>
																<Input>
																	<isOperation>false</isOperation>
																	<value>1</value>
																</Input>
															</inputs>
														</Section>
													</sections>
												</Block>
											</childBlocks>
											<inputs>
												<Input>
													<isOperation>true</isOperation>
													<value />
													<operation>
														<Block>
															<blockName>Or</blockName>
															<position>(120.00, -385.00, 0.00)</position>
															<isVariable>false</isVariable>
															<varName />
															<sections>
																<Section>
																	<childBlocks />
																	<inputs>
																		<Input>
																			<isOperation>true</isOperation>
																			<value />
																			<operation>
																				<Block>
																					<blockName>SensorEnd</blockName>
																					<position>(230.00, -400.00, 0.00)</position>
																					<isVariable>false</isVariable>
																					<varName />
																					<sections>
																						<Section>
																							<childBlocks />
																							<inputs />
																						</Section>
																					</sections>
																				</Block>
																			</operation>
																		</Input>
																		<Input>
																			<isOperation>true</isOperation>
																			<value />
																			<operation>
																				<Block>
																					<blockName>SensorFire</blockName>
																					<position>(230.00, -400.00, 0.00)</position>
																					<isVariable>false</isVariable>
																					<varName />
																					<sections>
																						<Section>
																							<childBlocks />
																							<inputs />
																						</Section>
																					</sections>
																				</Block>
																			</operation>
																		</Input>
																	</inputs>
																</Section>
															</sections>
														</Block>
													</operation>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>If</blockName>
									<position>(10.00, -370.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks>
												<Block>
													<blockName>Jump</blockName>
													<position>(40.00, -440.00, 0.00)</position>
													<isVariable>false</isVariable>
													<varName />
													<sections>
														<Section>
															<childBlocks />
															<inputs />
														</Section>
													</sections>
												</Block>
											</childBlocks>
											<inputs>
												<Input>
													<isOperation>true</isOperation>
													<value />
													<operation>
														<Block>
															<blockName>SensorFire</blockName>
															<position>(120.00, -455.00, 0.00)</position>
															<isVariable>false</isVariable>
															<varName />
															<sections>
																<Section>
																	<childBlocks />
																	<inputs />
																</Section>
															</sections>
														</Block>
													</operation>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
							</childBlocks>
							<inputs>
								<Input>
									<isOperation>true</isOperation>
									<value />
									<operation>
										<Block>
											<blockName>SensorEnd</blockName>
											<position>(90.00, -385.00, 0.00)</position>
											<isVariable>false</isVariable>
											<varName />
											<sections>
												<Section>
													<childBlocks />
													<inputs />
												</Section>
											</sections>
										</Block>
									</operation>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
			</childBlocks>
			<inputs />
		</Section>
	</sections>
</Block>
#
